/*
 * Converts single Orvex measures into BINX records and checks the resulting fields. Field values
 * are encoded to bytes, decoded as a measure of the first kind (236 bytes, no time) or the second
 * (272 bytes, with a time), and passed to the matching BINX_Data constructor. Most tests start
 * from the same distinct field set and change one input, then run both kinds, because the two
 * conversions share many rules but differ in some. Tables cover plain fields, electrode arrays,
 * remote electrodes and stack counts.
 */
#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/binx/BINX_Data.h"
#include "recorderloader/orvex/OrvexMeasure.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/devicemeter/OrvexMeasureRecords.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using devicemeter::distinctOrvexMeasure;
using devicemeter::OrvexMeasureFields;
using E = ElectrodeName;

// 19676 whole days after 1970-01-01, which is day 25569 of the serial dates.
constexpr std::uint32_t s_measure_time = 1'700'006'400;
constexpr double s_measure_serial_date = 25569.0 + 19676.0;

// The span has a fixed extent, so the encoding must supply all 236 bytes. It only views the local
// string, which stays alive until the measure has been decoded.
orvex::TMeasure measureOf(const OrvexMeasureFields& fields) {
    const std::string bytes = devicemeter::encodeOrvexMeasure(fields);
    return orvex::TMeasure::fromBytes(std::span<const char, 236>(bytes.data(), 236));
}

orvex::TZMeasure zMeasureOf(const OrvexMeasureFields& fields) {
    const std::string bytes = devicemeter::encodeOrvexZMeasure(fields);
    return orvex::TZMeasure::fromBytes(std::span<const char, 272>(bytes.data(), 272),
                                       s_measure_time);
}

BINX_Data fromMeasure(const OrvexMeasureFields& fields) {
    return BINX_Data(measureOf(fields));
}

// The time goes in twice, once with the decoded measure and once as the argument of the record.
// Both come from the same constant, so they cannot disagree.
BINX_Data fromZMeasure(const OrvexMeasureFields& fields) {
    return BINX_Data(zMeasureOf(fields),
                     HighPrecisionTime(static_cast<std::int64_t>(s_measure_time), 0));
}

// Returned as a double so that an enumerator fits the same table as the numeric fields.
double coordinateType(const BinxRecord& record, E electrode) {
    return static_cast<double>(record.quadrupole.getGeoSpec(electrode).get_geo_type());
}

double gridOriginType(const BinxRecord& record) {
    return static_cast<double>(record.gridOrigin.getGeoSpec().get_geo_type());
}

// A field of the records built from distinctOrvexMeasure(0), as the first
// and as the second kind of measure.
struct FieldCase {
    // Reading each field as a double lets integers, floating-point values and enumerators share
    // one table; a double holds every 32-bit integer exactly. The two expected values differ only
    // where the kinds do, as for Vab: 0 for the first kind, which leaves it unset, and 380.5 for
    // the second.
    const char* label;
    std::function<double(const BinxRecord&)> read;
    double fromMeasure;
    double fromZMeasure;
};

class BinxFromMeasureFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(BinxFromMeasureFields, TakeTheMeasureValue) {
    // The fractions in the table, such as 10.25 or 1.125, are exact in binary, so widening a float
    // to a double adds no rounding error to the comparison.
    EXPECT_DOUBLE_EQ(GetParam().read(fromMeasure(distinctOrvexMeasure(0)).record),
                     GetParam().fromMeasure);
    EXPECT_DOUBLE_EQ(GetParam().read(fromZMeasure(distinctOrvexMeasure(0)).record),
                     GetParam().fromZMeasure);
}

// flags 0xFD5B: V channel 11, auxiliary number 5, overload, trig sync and
// gap filler set; array code 5; times in tens of milliseconds.
INSTANTIATE_TEST_SUITE_P(
    Fields, BinxFromMeasureFields,
    ::testing::Values(
        FieldCase{"VChannel", [](const BinxRecord& r) { return r.vChannel; }, 11, 11},
        FieldCase{"AuxiliaryA", [](const BinxRecord& r) { return r.auxiliaryA; }, 5, 5},
        FieldCase{"OverloadFlag", [](const BinxRecord& r) { return r.overloadFlag; }, 1, 1},
        FieldCase{"TrigSyncChannel", [](const BinxRecord& r) { return r.trigSyncChannel; }, 1, 1},
        FieldCase{"GapFiller", [](const BinxRecord& r) { return r.gapFiller; }, 1, 1},
        FieldCase{"QuadripoleMeasured", [](const BinxRecord& r) { return r.quadripoleMeasured; },
                  4321, 4321},
        FieldCase{"ElectrodeArrayCode", [](const BinxRecord& r) { return r.electrodeArrayCode; }, 4,
                  4},
        FieldCase{"InjectionTime", [](const BinxRecord& r) { return r.injectionTime; }, 2000, 2000},
        FieldCase{"FirstWindowStart", [](const BinxRecord& r) { return r.firstWindowStart; }, 240,
                  240},
        FieldCase{"FirstWindowWidth", [](const BinxRecord& r) { return r.windowWidths[0]; }, 80,
                  80},
        FieldCase{"LastWindowWidth", [](const BinxRecord& r) { return r.windowWidths[19]; }, 270,
                  270},
        FieldCase{"FirstWindowChargeability",
                  [](const BinxRecord& r) { return r.windowChargeabilities[0]; }, 30, 30},
        FieldCase{"LastWindowChargeability",
                  [](const BinxRecord& r) { return r.windowChargeabilities[19]; }, 11, 11},
        FieldCase{"VGpsXIsTheLatitude", [](const BinxRecord& r) { return r.vGpsX; }, 48.5, 48.5},
        FieldCase{"VGpsYIsTheLongitude", [](const BinxRecord& r) { return r.vGpsY; }, -2.25, -2.25},
        FieldCase{"AX", [](const BinxRecord& r) { return r.quadrupole.getX(E::A); }, 10.25, 10.25},
        FieldCase{"AY", [](const BinxRecord& r) { return r.quadrupole.getY(E::A); }, 10.5, 10.5},
        FieldCase{"AZ", [](const BinxRecord& r) { return r.quadrupole.getZ(E::A); }, 0, 10.75},
        FieldCase{"BX", [](const BinxRecord& r) { return r.quadrupole.getX(E::B); }, 20.25, 20.25},
        FieldCase{"MY", [](const BinxRecord& r) { return r.quadrupole.getY(E::M); }, 30.5, 30.5},
        FieldCase{"NX", [](const BinxRecord& r) { return r.quadrupole.getX(E::N); }, 40.25, 40.25},
        FieldCase{"NZ", [](const BinxRecord& r) { return r.quadrupole.getZ(E::N); }, 0, 40.75},
        FieldCase{"CoordinateTypeOfA", [](const BinxRecord& r) { return coordinateType(r, E::A); },
                  0, 0},
        FieldCase{"Resistivity", [](const BinxRecord& r) { return r.resistivity; }, 101.5, 101.5},
        FieldCase{"DeviationIsTheMErrorWhenMIsNotZero",
                  [](const BinxRecord& r) { return r.mError; }, 2.25, 2.25},
        FieldCase{"RelativeDeviationStaysZero",
                  [](const BinxRecord& r) { return r.relativeDeviation; }, 0, 0},
        FieldCase{"StackCountTruncated", [](const BinxRecord& r) { return r.stackCount; }, 7, 7},
        FieldCase{"RsCheck", [](const BinxRecord& r) { return r.rsCheck; }, 1.125, 1.125},
        FieldCase{"SelfPotential", [](const BinxRecord& r) { return r.selfPotential; }, -3.5, -3.5},
        FieldCase{"Vp", [](const BinxRecord& r) { return r.vp; }, 512.25, 512.25},
        FieldCase{"InjectedCurrent", [](const BinxRecord& r) { return r.injectedCurrent; }, 250.5,
                  250.5},
        FieldCase{"M", [](const BinxRecord& r) { return r.m; }, 17.5, 17.5},
        FieldCase{"Vab", [](const BinxRecord& r) { return r.vab; }, 0, 380.5},
        FieldCase{"TxBattery", [](const BinxRecord& r) { return r.txBattery; }, 0, 12.5},
        FieldCase{"RxBattery", [](const BinxRecord& r) { return r.rxBattery; }, 0, 11.75},
        FieldCase{"RxTemperature", [](const BinxRecord& r) { return r.rxTemperature; }, 0, 31.5},
        FieldCase{"GridOriginCoordinateType", [](const BinxRecord& r) { return gridOriginType(r); },
                  1, 1},
        FieldCase{"DeviceCode", [](const BinxRecord& r) { return r.deviceCode; }, 1, 3},
        FieldCase{"VStartDate", [](const BinxRecord& r) { return r.vStartDate; }, 0,
                  s_measure_serial_date},
        FieldCase{"SamplingRateCodeStays10Ms",
                  [](const BinxRecord& r) { return r.samplingRateCode; }, 0, 0},
        FieldCase{"IStartDateStaysNone", [](const BinxRecord& r) { return r.iStartDate; }, 0, 0},
        FieldCase{"VersionOfARecordInMemory", [](const BinxRecord& r) { return r.version; }, 16,
                  16}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BinxFromMeasure, TheNameBecomesTheOriginatingFile) {
    EXPECT_EQ(fromMeasure(distinctOrvexMeasure(0)).record.origFile, "M100");
    EXPECT_EQ(fromZMeasure(distinctOrvexMeasure(1)).record.origFile, "M101");
}

// The twelve letters fill the name field and leave no room for a terminator. The name therefore
// has to end at the field's length, or it would run on into the bytes that follow.
TEST(BinxFromMeasure, ANameFillingItsFieldStaysWithinIt) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    fields.name = "ABCDEFGHIJKL";
    EXPECT_EQ(fromMeasure(fields).record.origFile, "ABCDEFGHIJKL");
    EXPECT_EQ(fromZMeasure(fields).record.origFile, "ABCDEFGHIJKL");
}

// A measure carries one deviation, and the chargeability decides where it goes. With 17.5, as in
// the table above, the 2.25 becomes mError and relativeDeviation stays 0; with 0 it is the other
// way round.
TEST(BinxFromMeasure, WithoutChargeabilityTheDeviationIsRelative) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    fields.chargeability = 0.0f;
    for (const BINX_Data& data : {fromMeasure(fields), fromZMeasure(fields)}) {
        EXPECT_EQ(data.record.relativeDeviation, 2.25);
        EXPECT_EQ(data.record.mError, 0.0);
    }
}

// electrodeArray is the 32-bit number found in the measure and code the 16-bit one stored in the
// record. warned tells whether the number is unknown and must be reported in the journal.
struct ArrayCase {
    const char* label;
    std::int32_t electrodeArray;
    std::int16_t code;
    bool warned;
};

class BinxFromMeasureArray : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(BinxFromMeasureArray, IsMappedToItsCode) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    fields.electrodeArray = GetParam().electrodeArray;
    // Drops warnings left by earlier tests, since the journal is compared as a whole at the end.
    drainJournal(Journal::Severity::warning);
    EXPECT_EQ(fromMeasure(fields).record.electrodeArrayCode, GetParam().code);
    EXPECT_EQ(fromZMeasure(fields).record.electrodeArrayCode, GetParam().code);
    const std::string warning =
        "ElArray : " + std::to_string(GetParam().electrodeArray) + " not exist\n";
    // An unknown number is reported once per conversion, hence twice here: once for each kind of
    // measure.
    const std::vector<std::string> expected =
        GetParam().warned ? std::vector<std::string>{warning, warning} : std::vector<std::string>{};
    EXPECT_EQ(drainJournal(Journal::Severity::warning), expected);
}

// The mapping is not a plain shift: 1 to 3 lose one, but 4 becomes 6, 5 becomes 4 and 6 becomes 3.
// Anything else gives 10 with a warning. 70000 does not fit in 16 bits, so its warning shows that
// the number is reported before any narrowing.
INSTANTIATE_TEST_SUITE_P(
    Codes, BinxFromMeasureArray,
    ::testing::Values(ArrayCase{"One", 1, 0, false}, ArrayCase{"Two", 2, 1, false},
                      ArrayCase{"Three", 3, 2, false}, ArrayCase{"Four", 4, 6, false},
                      ArrayCase{"Five", 5, 4, false}, ArrayCase{"Six", 6, 3, false},
                      ArrayCase{"Zero", 0, 10, true}, ArrayCase{"Seven", 7, 10, true},
                      ArrayCase{"Negative", -1, 10, true}, ArrayCase{"Large", 70000, 10, true}),
    [](const auto& info) { return std::string(info.param.label); });

// A coordinate of 9999998 or more puts an electrode of a measure of the first
// kind at infinity (coordinate type 3); the others keep type 0.
struct RemoteCase {
    // electrode is the index in the measure, 0 to 3 for A, B, M and N, and is also cast to the
    // electrode name when the record is read.
    const char* label;
    std::size_t electrode;
    float x;
    float y;
    bool remote;
};

class BinxFromMeasureRemote : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(BinxFromMeasureRemote, MarksThatElectrodeOnly) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    fields.electrodes[GetParam().electrode] = {GetParam().x, GetParam().y, 0.0f};
    const BinxRecord record = fromMeasure(fields).record;
    // All four electrodes are checked, so a mark that spread to a neighbour would be noticed.
    for (std::size_t e = 0; e < 4; ++e) {
        const bool marked = GetParam().remote && e == GetParam().electrode;
        EXPECT_EQ(coordinateType(record, static_cast<E>(e)), marked ? 3.0 : 0.0)
            << "electrode " << e;
    }
    // Marking an electrode as remote changes its type only; the coordinate is kept as measured.
    EXPECT_EQ(record.quadrupole.getX(static_cast<E>(GetParam().electrode)), GetParam().x);
}

// One coordinate at the limit is enough, whether x or y. 9999997 in both stays below it, and the
// comparison is signed, so -1.0e8 is not remote. Floats of this size are still one unit apart, so
// 9999997, 9999998 and 9999999 are stored exactly.
INSTANTIATE_TEST_SUITE_P(Coordinates, BinxFromMeasureRemote,
                         ::testing::Values(RemoteCase{"NAtXOf9999999", 3, 9999999.0f, 5.0f, true},
                                           RemoteCase{"BAtYOf9999998", 1, 5.0f, 9999998.0f, true},
                                           RemoteCase{"AFarAway", 0, 1.0e8f, 1.0e8f, true},
                                           RemoteCase{"MAt9999997", 2, 9999997.0f, 9999997.0f,
                                                      false},
                                           RemoteCase{"NegativeFarAway", 3, -1.0e8f, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(BinxFromMeasure, AMeasureOfTheSecondKindKeepsItsCoordinateTypes) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    // These coordinates would mark N as remote in a measure of the first kind; in the second kind
    // they leave the type at 0.
    fields.electrodes[3] = {9999999.0f, 9999999.0f, 0.0f};
    const BinxRecord record = fromZMeasure(fields).record;
    for (std::size_t e = 0; e < 4; ++e)
        EXPECT_EQ(coordinateType(record, static_cast<E>(e)), 0.0) << "electrode " << e;
}

// stored is the float carried by the measure and count the 32-bit integer expected in the record.
struct StackCountCase {
    const char* label;
    float stored;
    std::int32_t count;
};

class BinxFromMeasureStackCount : public ::testing::TestWithParam<StackCountCase> {};

TEST_P(BinxFromMeasureStackCount, IsTruncatedTowardZero) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    fields.stackCount = GetParam().stored;
    EXPECT_EQ(fromMeasure(fields).record.stackCount, GetParam().count);
    EXPECT_EQ(fromZMeasure(fields).record.stackCount, GetParam().count);
}

// -2.5 tells truncation from rounding down, which would give -3. Just below 2 to the power 31
// floats are 128 apart, so 2147483520 is the largest one that still fits in the 32-bit count.
INSTANTIATE_TEST_SUITE_P(
    Counts, BinxFromMeasureStackCount,
    ::testing::Values(StackCountCase{"Fraction", 7.75f, 7}, StackCountCase{"Zero", 0.0f, 0},
                      StackCountCase{"Negative", -2.5f, -2},
                      StackCountCase{"LargestBelow2To31", 2147483520.0f, 2147483520}),
    [](const auto& info) { return std::string(info.param.label); });

class BinxFromMeasureBadStackCount : public ::testing::TestWithParam<float> {};

TEST_P(BinxFromMeasureBadStackCount, IsRefused) {
    OrvexMeasureFields fields = distinctOrvexMeasure(0);
    fields.stackCount = GetParam();
    // The exception leaves the constructor, so no record exists afterwards. When a whole list is
    // converted, the same text ends up in the journal warning.
    expectMessage<std::out_of_range>([&] { fromMeasure(fields); }, "invalid stack count");
    expectMessage<std::out_of_range>([&] { fromZMeasure(fields); }, "invalid stack count");
}

// None of these has a value in a 32-bit integer, and C++ leaves such a cast undefined, so they
// must be refused before it. 2147483648 is 2 to the power 31, the first float above the accepted
// range, and -3.0e9 lies below its lower end.
INSTANTIATE_TEST_SUITE_P(Counts, BinxFromMeasureBadStackCount,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity(), 2147483648.0f,
                                           -3.0e9f));

} // namespace
