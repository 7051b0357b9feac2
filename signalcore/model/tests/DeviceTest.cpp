#include "signalcore/model/Device.h"

#include "signalcore/model/tests/FakeModel.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

using fakes::FakeDevice;
using fakes::FakeStatus;
using fakes::seconds;

TEST(DeviceTest, NamesAreTwoZeroFilledFiveDigitNumbers) {
    EXPECT_EQ(Device::generateName(12, 345), "00012-00345");
    EXPECT_EQ(Device::generateName(0, 0), "00000-00000");
    EXPECT_EQ(Device::generateName(65535, 65535), "65535-65535");
    EXPECT_EQ(FakeDevice(1, 10).getName(), "00001-00010");
}

struct NameCase {
    std::string name;
    std::uint16_t userSerial;
    std::uint16_t serial;
};

class SerialFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SerialFromNameTest, ParsesBothParts) {
    const auto [user, serial] = Device::serialFromName(GetParam().name);
    EXPECT_EQ(user, GetParam().userSerial);
    EXPECT_EQ(serial, GetParam().serial);
}

INSTANTIATE_TEST_SUITE_P(Names, SerialFromNameTest,
                         ::testing::Values(NameCase{"00012-00345", 12, 345},
                                           NameCase{"0001a-00002", 1, 2},
                                           NameCase{"65535-65535", 65535, 65535},
                                           NameCase{" +007-99999", 7, 34463}, // cut to 16 bits
                                           NameCase{"-0001-00000", 65535, 0}));

template <class Exception>
void expectThrowsWith(const std::string& name, const std::string& message) {
    try {
        (void)Device::serialFromName(name);
        FAIL() << "no exception for " << name;
    } catch (const Exception& e) {
        EXPECT_EQ(typeid(e), typeid(Exception)) << name;
        EXPECT_EQ(std::string(e.what()), message) << name;
    }
}

TEST(SerialFromNameTest, BadNamesThrowTheirMessages) {
    expectThrowsWith<std::length_error>("00012-003456", "invalid name length");
    expectThrowsWith<std::length_error>("", "invalid name length");
    expectThrowsWith<std::logic_error>("12345+67890", "invalid name");
    expectThrowsWith<std::invalid_argument>("abcde-00002", "invalid stoi argument");
    expectThrowsWith<std::invalid_argument>("00001-xyz01", "invalid stoi argument");
}

TEST(DeviceTest, EqualityComparesTypeAndSerials) {
    EXPECT_TRUE(FakeDevice(1, 2) == FakeDevice(1, 2));
    EXPECT_FALSE(FakeDevice(1, 2) == FakeDevice(1, 3));
    EXPECT_FALSE(FakeDevice(1, 2) == FakeDevice(2, 2));
    EXPECT_FALSE(FakeDevice(1, 2, DeviceType_t::VTarkel) ==
                 FakeDevice(1, 2, DeviceType_t::ITarkel));
}

TEST(BareDeviceStatusTest, EqualityNeedsTheVeryDeviceObject) {
    auto device = std::make_shared<FakeDevice>(1, 2);
    auto twin = std::make_shared<FakeDevice>(1, 2);
    FakeStatus a(device, seconds(100), HighPrecisionTime::s_millisecond, 50);
    FakeStatus b(device, seconds(100), HighPrecisionTime::s_millisecond, 50);
    FakeStatus other(twin, seconds(100), HighPrecisionTime::s_millisecond, 50);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == other);
    b.nsample = 51;
    EXPECT_FALSE(a == b);
    b.nsample = 50;
    b.sampleTime = HighPrecisionTime::s_second;
    EXPECT_FALSE(a == b);
    b.sampleTime = HighPrecisionTime::s_millisecond;
    b.startTime = seconds(101);
    EXPECT_FALSE(a == b);
}

TEST(BareDeviceStatusTest, TimesOfAStart) {
    FakeStatus status(std::make_shared<FakeDevice>(1, 2), seconds(1000),
                      HighPrecisionTime::s_millisecond, 600000);
    EXPECT_EQ(status.getTime(0), seconds(1000));
    EXPECT_EQ(status.getTime(1500), seconds(1000) + HighPrecisionTime::s_millisecond * 1500);
    EXPECT_EQ(status.getStopTime(), status.getTime(600000));
    EXPECT_EQ(status.getStopTime(), seconds(1600));
    EXPECT_EQ(status.getDuration(), seconds(600));
}

TEST(BareDeviceStatusTest, TimesBeyondTheClockRangeThrow) {
    FakeStatus status(std::make_shared<FakeDevice>(1, 2), seconds(1000),
                      HighPrecisionTime::s_second, 10);
    EXPECT_THROW((void)status.getTime(UINT64_MAX), std::overflow_error);
    EXPECT_THROW((void)status.getTime(std::uint64_t{1} << 40), std::overflow_error);
    status.nsample = std::uint64_t{1} << 62;
    EXPECT_THROW((void)status.getStopTime(), std::overflow_error);
    EXPECT_THROW((void)status.getDuration(), std::overflow_error);
}

TEST(BareDeviceStatusTest, OffsetTimeForwardThenBackRestoresTheStart) {
    FakeStatus status(std::make_shared<FakeDevice>(1, 2), seconds(1000),
                      HighPrecisionTime::s_millisecond, 10);
    const HighPrecisionTime delta = HighPrecisionTime::fromNanoseconds(1'234'567);
    status.offsetTime(delta, true);
    EXPECT_EQ(status.getStartTime(), seconds(1000) + delta);
    status.offsetTime(delta, false);
    EXPECT_EQ(status.getStartTime(), seconds(1000));
    status.offsetTime(delta, false);
    EXPECT_EQ(status.getStartTime(), seconds(1000) - delta);
}

} // namespace
