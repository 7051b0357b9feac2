/*
 * Checks the numeric codes that a BINX record stores for its sampling rate, device and electrode
 * array against what BINX_Data answers for them. Each parameterised suite sets one code in the
 * record of a fresh BINX_Data, in memory and without a stream, and asks the getter for the result.
 * The plain tests beside the tables cover the way back from a sample time, the name indexes that
 * override a device code, and dispositions that have no code of their own. The tables also hold
 * codes just outside the listed range, where the answer is either an exception or type or
 * disposition 0.
 */
#include "platform/exceptions/MessageException.h"
#include "recorderloader/binx/BINX_Data.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using T = HighPrecisionTime;

// GoogleTest takes only letters, digits and underscores in a test name, so the minus sign is
// spelled out: -10 becomes Minus10 and 10 becomes Code10, which also keeps the two apart.
std::string codeName(int code) {
    return (code < 0 ? "Minus" : "Code") + std::to_string(code < 0 ? -code : code);
}

// ---- sampling-rate codes

struct RateCase {
    std::int32_t code;
    std::optional<HighPrecisionTime> sampleTime; // none: "invalid sampling rate"
};

class BinxSamplingRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(BinxSamplingRateTest, CodeGivesItsSampleTime) {
    const RateCase& c = GetParam();
    BINX_Data data;
    data.record.samplingRateCode = c.code;
    if (c.sampleTime) {
        EXPECT_EQ(data.getSampleTime(true), *c.sampleTime);
        EXPECT_EQ(data.getSampleTime(false), *c.sampleTime);
    } else {
        expectMessage<MessageException>([&] { data.getSampleTime(true); }, "invalid sampling rate");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BinxSamplingRateTest,
    ::testing::Values(RateCase{-1, {}}, RateCase{0, T::s_hundredth}, RateCase{1, T::s_second * 10},
                      RateCase{2, T::s_second * 5}, RateCase{3, T::s_second * 2},
                      RateCase{4, T::s_second}, RateCase{5, T::s_millisecond * 500},
                      RateCase{6, T::s_millisecond * 200}, RateCase{7, T::s_millisecond * 100},
                      RateCase{8, T::s_millisecond * 50}, RateCase{9, T::s_millisecond * 20},
                      RateCase{10, T::s_millisecond * 10}, RateCase{11, T::s_millisecond * 5},
                      RateCase{12, T::s_millisecond * 2}, RateCase{13, T::s_millisecond},
                      RateCase{14, {}}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return codeName(info.param.code); });

TEST(BinxSamplingRateTest, TheCodeOfASampleTimeIsFoundOnlyForListedTimes) {
    EXPECT_EQ(BINX_Data::getSamplingRate(T::s_second * 10), BINX_Data::SamplingRate::Seconds10);
    EXPECT_EQ(BINX_Data::getSamplingRate(T::s_millisecond * 5),
              BINX_Data::SamplingRate::Milliseconds5);
    // The enumerator's number is the stored code, 11 for 5 ms as in the table above, so
    // renumbering the enum would change how records are read.
    EXPECT_EQ(static_cast<int>(BINX_Data::getSamplingRate(T::s_millisecond * 5)), 11);
    // Codes 0 and 10 both read as a hundredth of a second; the reverse lookup has to settle on one
    // answer and gives Milliseconds10.
    EXPECT_EQ(BINX_Data::getSamplingRate(T::s_hundredth), BINX_Data::SamplingRate::Milliseconds10);
    EXPECT_EQ(BINX_Data::getSamplingRate(T::s_millisecond), BINX_Data::SamplingRate::Millisecond1);
    expectMessage<MessageException>([] { BINX_Data::getSamplingRate(T::s_millisecond * 3); },
                                    "invalid sampling rate");
    expectMessage<MessageException>([] { BINX_Data::getSamplingRate(T()); },
                                    "invalid sampling rate");
}

// ---- device codes

struct DeviceCase {
    std::int16_t code;
    DeviceType_t vSide;
    DeviceType_t iSide;
};

class BinxDeviceCodeTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(BinxDeviceCodeTest, CodeGivesTheModelOfEachSide) {
    const DeviceCase& c = GetParam();
    BINX_Data data;
    // Both name indexes stay at their default of -1 here, so the code alone decides the model.
    data.record.deviceCode = c.code;
    EXPECT_EQ(data.getType(true), c.vSide);
    EXPECT_EQ(data.getType(false), c.iSide);
}

DeviceCase sameOnBothSides(std::int16_t code, int type) {
    return {code, static_cast<DeviceType_t>(type), static_cast<DeviceType_t>(type)};
}

// The listed negative codes follow type = code + 18: -9 gives 9, -5 gives 13 and -1 gives 17,
// while -10 is already outside and gives 0. Code 7 is the one whose two sides differ.
INSTANTIATE_TEST_SUITE_P(
    Codes, BinxDeviceCodeTest,
    ::testing::Values(sameOnBothSides(-10, 0), sameOnBothSides(-9, 9), sameOnBothSides(-5, 13),
                      sameOnBothSides(-1, 17), sameOnBothSides(0, 0), sameOnBothSides(1, 18),
                      sameOnBothSides(2, 18), sameOnBothSides(3, 18), sameOnBothSides(4, 6),
                      sameOnBothSides(5, 0), sameOnBothSides(6, 5),
                      DeviceCase{7, DeviceType_t::VTarkel, DeviceType_t::ITarkel},
                      sameOnBothSides(8, 20), sameOnBothSides(9, 21), sameOnBothSides(10, 22),
                      sameOnBothSides(11, 0)),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return codeName(info.param.code); });

TEST(BinxDeviceCodeTest, ARecordNamingATarkelRecordingIsOfThatUnit) {
    BINX_Data data;
    data.record.deviceCode = 3;
    data.record.vNameIndex = 0;
    EXPECT_EQ(data.getType(true), DeviceType_t::VTarkel);
    EXPECT_EQ(data.getType(false), DeviceType_t::SamrelPro);
    data.record.iNameIndex = 4;
    EXPECT_EQ(data.getType(false), DeviceType_t::ITarkel);
}

// ---- electrode-array codes

struct ArrayCase {
    std::int16_t code;
    int disposition;
};

class BinxArrayCodeTest : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(BinxArrayCodeTest, CodeAndDispositionMapBothWays) {
    const ArrayCase& c = GetParam();
    BINX_Data data;
    data.record.electrodeArrayCode = c.code;
    EXPECT_EQ(static_cast<int>(data.getElectrodeDisposition()), c.disposition);
    // A second object, so that the code set for the read half can't make the write half pass.
    BINX_Data written;
    written.setElectrodeDisposition(static_cast<ElectrodeDisposition>(c.disposition));
    // Disposition 0 is read from codes 10, 24 and -1, so the way back can't tell them apart and
    // writes 10. The other codes return unchanged, as in 3 -> 17 -> 3.
    EXPECT_EQ(written.record.electrodeArrayCode, c.disposition == 0 ? 10 : c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BinxArrayCodeTest,
    ::testing::Values(ArrayCase{0, 10}, ArrayCase{1, 11}, ArrayCase{2, 12}, ArrayCase{3, 17},
                      ArrayCase{4, 4}, ArrayCase{5, 5}, ArrayCase{6, 7}, ArrayCase{7, 8},
                      ArrayCase{8, 20}, ArrayCase{9, 1}, ArrayCase{10, 0}, ArrayCase{11, 9},
                      ArrayCase{12, 18}, ArrayCase{13, 13}, ArrayCase{14, 19}, ArrayCase{15, 14},
                      ArrayCase{16, 6}, ArrayCase{17, 3}, ArrayCase{18, 15}, ArrayCase{19, 16},
                      ArrayCase{20, 22}, ArrayCase{21, 23}, ArrayCase{22, 24}, ArrayCase{23, 21},
                      ArrayCase{24, 0}, ArrayCase{-1, 0}),
    [](const ::testing::TestParamInfo<ArrayCase>& info) { return codeName(info.param.code); });

TEST(BinxArrayCodeTest, MixedIsStoredAsOtherAndUnlistedAsUnknown) {
    BINX_Data data;
    // Code 9 reads as disposition 1 in the table above. An unlisted disposition such as 99 is
    // written as 10 and doesn't throw, unlike an unlisted sample time.
    data.setElectrodeDisposition(ElectrodeDisposition::Mixed);
    EXPECT_EQ(data.record.electrodeArrayCode, 9);
    data.setElectrodeDisposition(static_cast<ElectrodeDisposition>(99));
    EXPECT_EQ(data.record.electrodeArrayCode, 10);
}

} // namespace
