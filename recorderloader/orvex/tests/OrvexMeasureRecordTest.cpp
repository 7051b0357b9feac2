/*
 * Checks the decoding of the two kinds of measure record, the 236-byte TMeasure and the 272-byte
 * TZMeasure, from bytes made by the devicemeter encoder. Tables pair a reader function with the
 * value expected for the record of distinctOrvexMeasure(0): headerCases gives the cases that both
 * kinds have, and each kind's own function appends the rest. Every table entry becomes a test of
 * its own, so a field read from the wrong offset is named by the failure. Separate tests cover the
 * time, the name field, the flag bits and the empty slot.
 */
#include "recorderloader/orvex/OrvexMeasure.h"
#include "testsupport/devicemeter/OrvexMeasureRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using orvex::TMeasure;
using orvex::TZMeasure;

// The bytes live in a local string, so the decoded measure must not refer back to them once this
// returns.
TMeasure measureOf(const devicemeter::OrvexMeasureFields& fields) {
    const std::string bytes = devicemeter::encodeOrvexMeasure(fields);
    // A span of fixed extent requires a count equal to that extent, so the 236 written here has to
    // match s_wire_size.
    return TMeasure::fromBytes(std::span<const char, TMeasure::s_wire_size>(bytes.data(), 236));
}

// The time is no part of the 272 bytes: it is handed to fromBytes beside them. The default of 0
// serves the tests that do not look at it.
TZMeasure zMeasureOf(const devicemeter::OrvexMeasureFields& fields, std::uint32_t time = 0) {
    const std::string bytes = devicemeter::encodeOrvexZMeasure(fields);
    return TZMeasure::fromBytes(std::span<const char, TZMeasure::s_wire_size>(bytes.data(), 272),
                                time);
}

// A field of a decoded record of distinctOrvexMeasure(0), and its value
// from the encoder's fields.
template <class Measure> struct FieldCase {
    // Becomes part of the test's name, so within a list it must be unique and made of letters and
    // digits.
    const char* label;
    // Widening to double lets one table hold flags, integers and floats: true reads as 1, and a
    // float keeps its exact value.
    std::function<double(const Measure&)> read;
    double expected;
};

// The 84 bytes that both kinds share.
template <class Measure> std::vector<FieldCase<Measure>> headerCases() {
    // The fractions used here, such as 2.25 and 1.125, have exact binary forms, so nothing is lost
    // between float and double. The window arrays are read at both index 0 and index 19, which
    // shows a wrong start as well as a wrong element size.
    return {
        {"VChannel", [](const Measure& m) { return m.vChannel(); }, 11},
        {"AuxiliaryNumber", [](const Measure& m) { return m.auxiliaryNumber(); }, 5},
        {"Overload", [](const Measure& m) { return m.isOverloaded(); }, 1},
        {"TrigSync", [](const Measure& m) { return m.hasTrigSync(); }, 1},
        {"GapFiller", [](const Measure& m) { return m.isGapFiller(); }, 1},
        {"QuadrupoleMeasured", [](const Measure& m) { return m.quadrupoleMeasured; }, 4321},
        {"ElectrodeArray", [](const Measure& m) { return m.electrodeArray; }, 5},
        {"InjectionTime", [](const Measure& m) { return m.injectionTime; }, 200},
        {"FirstWindowStart", [](const Measure& m) { return m.firstWindowStart; }, 24},
        {"FirstWindowWidth", [](const Measure& m) { return m.windowWidths[0]; }, 8},
        {"LastWindowWidth", [](const Measure& m) { return m.windowWidths[19]; }, 27},
        {"Latitude", [](const Measure& m) { return m.latitude(); }, 48.5},
        {"Longitude", [](const Measure& m) { return m.longitude(); }, -2.25},
        {"Resistivity", [](const Measure& m) { return m.resistivity; }, 101.5},
        {"Deviation", [](const Measure& m) { return m.deviation; }, 2.25},
        {"StackCount", [](const Measure& m) { return m.stackCount; }, 7.75},
        {"RsCheck", [](const Measure& m) { return m.rsCheck; }, 1.125},
        {"Sp", [](const Measure& m) { return m.sp; }, -3.5},
        {"Vp", [](const Measure& m) { return m.vp; }, 512.25},
        {"InjectedCurrent", [](const Measure& m) { return m.injectedCurrent; }, 250.5},
        {"Chargeability", [](const Measure& m) { return m.chargeability; }, 17.5},
        {"FirstWindowCharge", [](const Measure& m) { return m.windowCharges[0]; }, 30},
        {"LastWindowCharge", [](const Measure& m) { return m.windowCharges[19]; }, 11},
    };
}

std::vector<FieldCase<TMeasure>> measureCases() {
    auto cases = headerCases<TMeasure>();
    // The value tells electrode and axis: 10, 20, 30 and 40 stand for A, B, M and N, and .25, .5
    // and .75 for x, y and z. A result of 30.5 is therefore the y of M.
    cases.insert(cases.end(),
                 {
                     {"AX", [](const TMeasure& m) { return m.electrodes[0].x; }, 10.25},
                     {"AY", [](const TMeasure& m) { return m.electrodes[0].y; }, 10.5},
                     {"BX", [](const TMeasure& m) { return m.electrodes[1].x; }, 20.25},
                     {"MY", [](const TMeasure& m) { return m.electrodes[2].y; }, 30.5},
                     {"NX", [](const TMeasure& m) { return m.electrodes[3].x; }, 40.25},
                     {"NY", [](const TMeasure& m) { return m.electrodes[3].y; }, 40.5},
                 });
    return cases;
}

std::vector<FieldCase<TZMeasure>> zMeasureCases() {
    auto cases = headerCases<TZMeasure>();
    // The same encoder fields are used as for the first kind, but here the z of the electrodes,
    // the voltage and the battery and temperature values are read too.
    cases.insert(cases.end(),
                 {
                     {"AX", [](const TZMeasure& m) { return m.electrodes[0].x; }, 10.25},
                     {"AZ", [](const TZMeasure& m) { return m.electrodes[0].z; }, 10.75},
                     {"BY", [](const TZMeasure& m) { return m.electrodes[1].y; }, 20.5},
                     {"MZ", [](const TZMeasure& m) { return m.electrodes[2].z; }, 30.75},
                     {"NX", [](const TZMeasure& m) { return m.electrodes[3].x; }, 40.25},
                     {"NZ", [](const TZMeasure& m) { return m.electrodes[3].z; }, 40.75},
                     {"Vab", [](const TZMeasure& m) { return m.vab; }, 380.5},
                     {"TxBattery", [](const TZMeasure& m) { return m.txBattery; }, 12.5},
                     {"RxBattery", [](const TZMeasure& m) { return m.rxBattery; }, 11.75},
                     {"RxTemperature", [](const TZMeasure& m) { return m.rxTemperature; }, 31.5},
                 });
    return cases;
}

class OrvexMeasureFields : public ::testing::TestWithParam<FieldCase<TMeasure>> {};

TEST_P(OrvexMeasureFields, AreReadFromTheirPlace) {
    // The record is encoded and decoded anew for each case. The comparison allows a few units in
    // the last place of a double, which is far finer than the step between two floats, so a
    // neighbouring float value fails.
    EXPECT_DOUBLE_EQ(GetParam().read(measureOf(devicemeter::distinctOrvexMeasure(0))),
                     GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FirstKind, OrvexMeasureFields, ::testing::ValuesIn(measureCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// A fixture has one parameter type, and FieldCase<TZMeasure> is another type than
// FieldCase<TMeasure>; hence a second fixture with a like test body.
class OrvexZMeasureFields : public ::testing::TestWithParam<FieldCase<TZMeasure>> {};

TEST_P(OrvexZMeasureFields, AreReadFromTheirPlace) {
    EXPECT_DOUBLE_EQ(GetParam().read(zMeasureOf(devicemeter::distinctOrvexMeasure(0))),
                     GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SecondKind, OrvexZMeasureFields, ::testing::ValuesIn(zMeasureCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(OrvexMeasureRecord, TheTimeGoesWithTheRecord) {
    // The value lies past 2,147,483,647, the end of the signed 32-bit range, so the upper half of
    // the unsigned range has to come through unchanged.
    EXPECT_EQ(zMeasureOf(devicemeter::distinctOrvexMeasure(0), 4'000'000'000U).time,
              4'000'000'000U);
}

struct NameCase {
    const char* label;
    std::string name;
};

class OrvexMeasureName : public ::testing::TestWithParam<NameCase> {};

// The name field need not hold a 0: it is read within its 12 bytes.
TEST_P(OrvexMeasureName, IsReadWithinItsField) {
    auto fields = devicemeter::distinctOrvexMeasure(0);
    fields.name = GetParam().name;
    // One set of fields goes through both encoders, so both kinds must end the name in the same
    // way.
    EXPECT_EQ(measureOf(fields).name, GetParam().name);
    EXPECT_EQ(zMeasureOf(fields).name, GetParam().name);
}

// The lengths lead up to the field's 12 bytes: 0 and 2 characters, then 11, which leave room for a
// single 0, then 12, which leave none, so that the end of the field is what ends the name.
INSTANTIATE_TEST_SUITE_P(Names, OrvexMeasureName,
                         ::testing::Values(NameCase{"Empty", ""}, NameCase{"Short", "P7"},
                                           NameCase{"ElevenCharacters", "ABCDEFGHIJK"},
                                           NameCase{"TwelveCharactersWithoutZero", "ABCDEFGHIJKL"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(OrvexMeasureRecord, TheFlagBitsAreReadApart) {
    auto fields = devicemeter::distinctOrvexMeasure(0);
    // Bits 9 and 12-15 only: none of the flags, V channel 0, auxiliary number 0.
    fields.flags = 0xF200;
    // The record of seed 0 has the flags 0xFD5B, where bit 9 is clear. Here bit 9 is set and the
    // bits of all five getters are clear, so a getter that also took in bit 9 or one of the top
    // four would give a wrong answer.
    const TMeasure measure = measureOf(fields);
    EXPECT_EQ(measure.vChannel(), 0u);
    EXPECT_EQ(measure.auxiliaryNumber(), 0u);
    EXPECT_FALSE(measure.isOverloaded());
    EXPECT_FALSE(measure.hasTrigSync());
    EXPECT_FALSE(measure.isGapFiller());
}

TEST(OrvexMeasureRecord, AnEmptySlotIsKnownByItsName) {
    // The slot is made in the size of the first kind, 236 bytes, as the span below needs exactly
    // that many.
    const std::string slot = devicemeter::orvexEmptySlot(TMeasure::s_wire_size);
    EXPECT_TRUE(TMeasure::fromBytes(std::span<const char, 236>(slot.data(), 236)).isEmptySlot());
    EXPECT_FALSE(measureOf(devicemeter::distinctOrvexMeasure(0)).isEmptySlot());
    auto fields = devicemeter::distinctOrvexMeasure(0);
    // Eleven 0xFF bytes followed by another byte than 0 are a name.
    fields.name = std::string(11, '\xFF') + "X";
    // The X in the twelfth byte makes the difference, so the check has to cover the whole name
    // field and not just its leading 0xFF bytes.
    EXPECT_FALSE(measureOf(fields).isEmptySlot());
}

} // namespace
