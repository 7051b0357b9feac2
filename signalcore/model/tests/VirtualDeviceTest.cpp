/*
 * Checks how two recordings made by different units are combined into one virtual recording, from
 * the device down to the samples. Fake devices, starts and channels supply the input. A
 * VirtualDevice joins two devices, a VirtualBareStatus joins two starts of them over their common
 * time, and VirtualStatus, VirtualBareChannel and VirtualChannel are then built on that bare
 * status. The order of the two components must be the same at each level, and the tests check the
 * exact message of the exception when it is not. Fakes are mostly edited before the virtual
 * objects are built, since the constructors already check and combine them.
 */
#include "signalcore/model/VirtualDevice.h"

#include "signalcore/model/VirtualBareChannel.h"
#include "signalcore/model/VirtualBareStatus.h"
#include "signalcore/model/VirtualChannel.h"
#include "signalcore/model/VirtualStatus.h"
#include "signalcore/model/tests/FakeModel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fakes::FakeChannel;
using fakes::FakeDevice;
using fakes::FakeStatus;
using fakes::seconds;

// Passes only if the call throws a std::runtime_error with exactly this message, so a refusal for
// another reason still fails. FAIL() returns from this helper, not from the calling test, which
// goes on with its next check. Other exception types are not caught here and reach the test
// framework.
template <class Call> void expectRuntimeError(Call call, const std::string& message) {
    try {
        call();
        FAIL() << "no exception, expected " << message;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(VirtualDeviceTest, SerialsAreMinusTwiceTheFirstDevicesIn16Bits) {
    struct Case {
        std::uint16_t first;
        std::uint16_t expected;
    };
    // The result is -2 * first modulo 65536: 12 gives 65536 - 24 = 65512, and 32767 gives 65536 -
    // 65534 = 2. From 32768 on the product wraps once more, so 32768 gives 0 and 65535 gives 2
    // again. Different first devices can therefore share a virtual serial number.
    for (const Case& c : {Case{1, 65534}, Case{0, 0}, Case{12, 65512}, Case{32767, 2},
                          Case{32768, 0}, Case{65535, 2}}) {
        VirtualDevice device(std::make_shared<FakeDevice>(c.first, c.first),
                             std::make_shared<FakeDevice>(9, 99));
        EXPECT_EQ(device.getUserSerialNumber(), c.expected) << c.first;
        EXPECT_EQ(device.getSerialNumber(), c.expected) << c.first;
    }
    // With different user and factory numbers, each is derived from its own counterpart: 3 gives
    // 65530 and 5 gives 65526. The second device plays no part in either.
    VirtualDevice mixed(std::make_shared<FakeDevice>(3, 5), std::make_shared<FakeDevice>(100, 200));
    EXPECT_EQ(mixed.getUserSerialNumber(), 65530);
    EXPECT_EQ(mixed.getSerialNumber(), 65526);
}

TEST(VirtualDeviceTest, NameTypeAndComponents) {
    auto first = std::make_shared<FakeDevice>(1, 10);
    auto second = std::make_shared<FakeDevice>(1, 11);
    VirtualDevice device(first, second);
    // User serial number, then serial number, of the first and then the second device, each padded
    // to five digits. Unlike the virtual serial numbers, the name depends on both devices.
    EXPECT_EQ(device.getName(), "Virtual-00001-00010-00001-00011");
    EXPECT_EQ(device.getType(), DeviceType_t::Virtual);
    EXPECT_EQ(device.getFirstDevice(), first);
    EXPECT_EQ(device.getSecondDevice(), second);
}

TEST(VirtualDeviceTest, OneDeviceTwiceIsRefusedButTwoObjectsOfOneUnitAreNot) {
    auto device = std::make_shared<FakeDevice>(1, 10);
    expectRuntimeError([&] { VirtualDevice(device, device); },
                       "cannot build virtual device using only one device");
    // The check compares objects, not serial numbers: a second FakeDevice with the same 1 and 10
    // is accepted.
    EXPECT_NO_THROW(VirtualDevice(device, std::make_shared<FakeDevice>(1, 10)));
}

// Two units recording at 10:00 and 10:05 (with the given sample times and
// counts), as their devices, their starts and the virtual device.
struct TwoStarts {
    // Members are initialized in the order they are declared, not in the order of this list. The
    // devices must stay declared before the starts and the virtual device, which are built from
    // them.
    TwoStarts(std::uint64_t firstCount, std::uint64_t secondCount, HighPrecisionTime sampleTime,
              HighPrecisionTime secondSampleTime)
        : firstDevice(std::make_shared<FakeDevice>(1, 10)),
          secondDevice(std::make_shared<FakeDevice>(1, 11)),
          first(std::make_shared<FakeStatus>(firstDevice, seconds(36000), sampleTime, firstCount)),
          second(std::make_shared<FakeStatus>(secondDevice, seconds(36300), secondSampleTime,
                                              secondCount)),
          device(std::make_shared<VirtualDevice>(firstDevice, secondDevice)) {}

    // Builds a new object at each call from the current values of the fakes, so a test can change
    // a start and call this again. Two calls give equal but distinct objects, and VirtualChannel
    // tells them apart.
    std::shared_ptr<VirtualBareStatus> bare() const {
        return std::make_shared<VirtualBareStatus>(first, second, device);
    }

    std::shared_ptr<FakeDevice> firstDevice;
    std::shared_ptr<FakeDevice> secondDevice;
    std::shared_ptr<FakeStatus> first;
    std::shared_ptr<FakeStatus> second;
    std::shared_ptr<VirtualDevice> device;
};

TEST(VirtualBareStatusTest, CoversTheTimeBothStartsCover) {
    // 10:00-10:10 and 10:05-10:20 at 1 ms.
    TwoStarts starts(600000, 900000, HighPrecisionTime::s_millisecond,
                     HighPrecisionTime::s_millisecond);
    const auto bare = starts.bare();
    // The interval runs from the later start to the earlier stop: 36300 s to 36000 + 600 = 36600
    // s, which is 300 s or 300000 samples at 1 ms.
    EXPECT_EQ(bare->getStartTime(), seconds(36300));
    EXPECT_EQ(bare->getNsample(), 300000u);
    EXPECT_EQ(bare->getStopTime(), seconds(36600));
    // The offset is the index in the component's own samples at which the virtual start begins.
    // The first unit had been recording for 300 s by then, hence 300000, while the second begins
    // right there.
    EXPECT_EQ(bare->componentOffset(*starts.first, 600000), 300000u);
    EXPECT_EQ(bare->componentOffset(*starts.second, 900000), 0u);
    // The other order gives the same interval.
    const auto swapped = std::make_shared<VirtualBareStatus>(
        starts.second, starts.first,
        std::make_shared<VirtualDevice>(starts.secondDevice, starts.firstDevice));
    EXPECT_EQ(swapped->getStartTime(), seconds(36300));
    EXPECT_EQ(swapped->getNsample(), 300000u);
}

TEST(VirtualBareStatusTest, StartNumbersAreMinusTheCantorPairing) {
    struct Case {
        std::uint64_t first;
        std::uint64_t second;
        std::uint64_t expected;
    };
    TwoStarts starts(600, 900, HighPrecisionTime::s_second, HighPrecisionTime::s_second);
    // The pairing is (a + b)(a + b + 1) / 2 + b, negated modulo 2^64. For 2 and 3 it is 5 * 6 / 2
    // + 3 = 18. The order counts: 0, 1 gives 2 and 1, 0 gives 1. The pair 0, 0 gives 0, which
    // negation leaves as it is.
    for (const Case& c : {Case{0, 1, UINT64_MAX - 1}, Case{1, 0, UINT64_MAX}, Case{0, 0, 0},
                          Case{2, 3, std::uint64_t(0) - 18}}) {
        starts.first->start = c.first;
        starts.second->start = c.second;
        EXPECT_EQ(starts.bare()->getStart(), c.expected) << c.first << ", " << c.second;
    }
}

TEST(VirtualBareStatusTest, InconsistentStartsAreRefused) {
    TwoStarts starts(600, 900, HighPrecisionTime::s_second, HighPrecisionTime::s_second);
    // The starts are swapped but the device is not, so the first start no longer belongs to the
    // device's first unit.
    expectRuntimeError([&] { VirtualBareStatus(starts.second, starts.first, starts.device); },
                       "bogus device in virtual bare status");

    TwoStarts rates(600000, 900000, HighPrecisionTime::s_millisecond,
                    HighPrecisionTime::s_millisecond * 2);
    expectRuntimeError([&] { rates.bare(); }, "bogus virtual base status");

    // The sample times agree here, so equality alone would let them through. A step of zero is
    // refused all the same, as no sample count can be worked out from it.
    TwoStarts frozen(600, 900, HighPrecisionTime(), HighPrecisionTime());
    expectRuntimeError([&] { frozen.bare(); }, "bogus virtual base status");

    // The first start now ends at 36200 s, 100 s before the second begins. Moved to 37300 s below,
    // it begins 100 s after the second has ended at 37200 s, so a gap is refused on either side.
    TwoStarts apart(200, 900, HighPrecisionTime::s_second, HighPrecisionTime::s_second);
    expectRuntimeError([&] { apart.bare(); }, "non overlapping virtual base status");
    apart.first->startTime = seconds(37300);
    expectRuntimeError([&] { apart.bare(); }, "non overlapping virtual base status");
}

TEST(VirtualBareStatusTest, StartsThatOnlyTouchGiveNoSamples) {
    // The first start ends at 36000 + 300 = 36300 s, exactly when the second begins. This is the
    // border of the overlap check: a common time of zero length is accepted, a gap is not.
    TwoStarts starts(300, 900, HighPrecisionTime::s_second, HighPrecisionTime::s_second);
    EXPECT_EQ(starts.bare()->getNsample(), 0u);
}

TEST(VirtualBareStatusTest, SettingsComeFromBothStarts) {
    TwoStarts starts(600, 900, HighPrecisionTime::s_second, HighPrecisionTime::s_second);
    starts.first->origFile = "a.vmn";
    starts.second->origFile = "b.vmn";
    // The virtual current is the mean of the two, (1.0 + 2.0) / 2 = 1.5.
    starts.first->txCurrent = 1.0;
    starts.second->txCurrent = 2.0;
    starts.first->gmtOffset = 2;
    starts.second->gps = GeographicPoint(46.0, 4.0, 0.0, 0.0);
    starts.first->txUsed = true;
    const auto bare = starts.bare();
    EXPECT_EQ(bare->getOrigFile(), "a.vmn#b.vmn");
    EXPECT_EQ(bare->getTxCurrent(), 1.5);
    EXPECT_EQ(bare->getGmtOffset(), 2);
    EXPECT_EQ(bare->getGps().latitude(), 45.0);
    EXPECT_EQ(bare->getDevice(), starts.device);
    EXPECT_EQ(bare->getElectrodeDisposition(), ElectrodeDisposition::Unknown);
    EXPECT_EQ(bare->getRxBat(), BareDeviceStatus::s_default_bat);
    EXPECT_EQ(bare->getTxTemp(), BareDeviceStatus::s_default_temp);

    // Alarms are asked at each call; isTxUsed needs both; the rest is 0.
    EXPECT_FALSE(bare->hasEmergency());
    EXPECT_FALSE(bare->isTxUsed());
    // The bare status was built before these flags change, so the new answers below show that it
    // reads its components when asked and has not kept a copy.
    starts.second->alarms = true;
    starts.second->txUsed = true;
    EXPECT_TRUE(bare->hasRx() && bare->hasTx() && bare->hasEmergency() && bare->hasOverCurrent() &&
                bare->hasOpenLine() && bare->hasOverHeat() && bare->hasLowBat() &&
                bare->hasGainAuto() && bare->hasAlarm());
    EXPECT_TRUE(bare->isTxUsed());
    EXPECT_FALSE(bare->isShutdownRs() || bare->hasExternalBat() || bare->isGpsEnabled());
    EXPECT_EQ(bare->getVAB(), 0.0);
    EXPECT_EQ(bare->getNInjection(), 0);
    EXPECT_EQ(bare->getRxVersion(), 0);
    EXPECT_EQ(bare->statRegC() + bare->getTrigOffset() + bare->getMultiTxKey(), 0);
    EXPECT_EQ(bare->getRawOrientation(), 0.0);
}

// Voltage channels of the two starts of TwoStarts at 1 s, the second start
// beginning 300 samples into the first.
class VirtualChannelTest : public ::testing::Test {
protected:
    // At 1 s per sample, the second start lies 36300 - 36000 = 300 samples into the first. That
    // leaves 600 - 300 = 300 common samples, fewer than the 900 of the second. These values must
    // change together with the start times in TwoStarts.
    static constexpr std::uint64_t s_first_count = 600;
    static constexpr std::uint64_t s_second_count = 900;
    static constexpr std::uint64_t s_first_offset = 300;
    static constexpr std::uint64_t s_virtual_count = 300;

    VirtualChannelTest()
        : starts(s_first_count, s_second_count, HighPrecisionTime::s_second,
                 HighPrecisionTime::s_second) {}

    // Fills a channel with as many samples as its start has, so the sample count must be set on
    // the start beforehand. The i % 7 term makes the steps uneven, so reading one sample too early
    // or too late changes the result by more than a constant. The values are multiples of 0.25,
    // which doubles hold exactly for the scales used here, so sums can be compared with ASSERT_EQ.
    std::shared_ptr<FakeChannel> channel(const std::shared_ptr<FakeStatus>& status,
                                         std::uint64_t number, double mEast, double nEast,
                                         double scale, bool isV = true) const {
        std::vector<double> data(status->nsample);
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = scale * (static_cast<double>(i) + 0.25 * static_cast<double>(i % 7));
        return std::make_shared<FakeChannel>(status, number, fakes::dipole(mEast, nEast), data,
                                             isV);
    }

    // Keeps the intermediate objects next to the channel so that tests can check that the channel
    // returns these very objects.
    struct Built {
        std::shared_ptr<VirtualStatus> status;
        std::shared_ptr<VirtualBareChannel> bare;
        std::shared_ptr<VirtualChannel> channel;
    };

    // The status and the bare channel must share one bare status, because VirtualChannel refuses a
    // pair built on different ones. Changes to the fakes have to be made before this call, as the
    // samples are checked and combined during construction.
    Built build(const std::shared_ptr<FakeChannel>& first,
                const std::shared_ptr<FakeChannel>& second) const {
        Built built;
        auto bareStatus = starts.bare();
        built.status = std::make_shared<VirtualStatus>(starts.first, starts.second, bareStatus);
        built.bare = std::make_shared<VirtualBareChannel>(first, second, bareStatus);
        built.channel = std::make_shared<VirtualChannel>(first, second, built.bare, built.status);
        return built;
    }

    TwoStarts starts;
};

// One way for two dipoles to share an electrode. The signs are chosen so that the potential of the
// shared electrode cancels, which leaves the difference between the two outer electrodes. With N1
// at M2, (M1 - N1) + (M2 - N2) = M1 - N2, so both signs are positive. With N1 at N2, (M1 - N1) -
// (M2 - N2) = M1 - M2, so the second is negative and M2 becomes the virtual N.
struct SignCase {
    const char* name;
    double m2;
    double n2;
    bool firstSign;
    bool secondSign;
    ElectrodeName virtualMFrom; // electrode of the first channel that becomes M
    ElectrodeName virtualNFrom; // electrode of the second channel that becomes N
};

class VirtualSignTest : public VirtualChannelTest,
                        public ::testing::WithParamInterface<SignCase> {};

// The first dipole runs from M1 at 0 m to N1 at 10 m.
TEST_P(VirtualSignTest, SharedElectrodeFixesSignsDipoleAndSamples) {
    const SignCase& c = GetParam();
    auto first = channel(starts.first, 0, 0.0, 10.0, 1.0);
    auto second = channel(starts.second, 1, c.m2, c.n2, -3.0);
    const Built built = build(first, second);

    EXPECT_EQ(built.bare->getSigns(), std::make_pair(c.firstSign, c.secondSign));
    const Quadrupole& q = built.channel->getQuadrupole();
    // A and B are expected from the first channel, whichever electrode is shared. M comes from the
    // first channel and N from the second.
    EXPECT_EQ(q.getA(), first->quadrupole.getA());
    EXPECT_EQ(q.getB(), first->quadrupole.getB());
    EXPECT_EQ(q.getM(), first->quadrupole.get(c.virtualMFrom));
    EXPECT_EQ(q.getN(), second->quadrupole.get(c.virtualNFrom));

    const std::vector<double>& v = built.channel->getData();
    ASSERT_EQ(v.size(), s_virtual_count);
    const double s1 = c.firstSign ? 1.0 : -1.0;
    const double s2 = c.secondSign ? 1.0 : -1.0;
    // The first channel is read 300 samples further on than the second. For k = 1 with both signs
    // positive, that is 301 + (-3 * 1.25) = 297.25. An ASSERT stops at the first wrong sample, as
    // one wrong offset would otherwise be reported up to 300 times.
    for (std::uint64_t k = 0; k < s_virtual_count; ++k)
        ASSERT_EQ(v[k], s1 * first->data[s_first_offset + k] + s2 * second->data[k])
            << "sample " << k;
}

// The second dipole is 10 m long in each case, and the virtual one spans 20 m: M1nearM2 runs from
// N1 at 10 m to N2 at -10 m. The last argument turns the case name into part of the test name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SharedElectrodes, VirtualSignTest,
    ::testing::Values(
        SignCase{"M1nearM2", 0.0, -10.0, false, true, ElectrodeName::N, ElectrodeName::N},
        SignCase{"M1nearN2", -10.0, 0.0, false, false, ElectrodeName::N, ElectrodeName::M},
        SignCase{"N1nearM2", 10.0, 20.0, true, true, ElectrodeName::M, ElectrodeName::N},
        SignCase{"N1nearN2", 20.0, 10.0, true, false, ElectrodeName::M, ElectrodeName::M}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualChannelTest, ChannelNumberAndSettings) {
    auto first = channel(starts.first, 1, 0.0, 10.0, 1.0);
    auto second = channel(starts.second, 0, 10.0, 20.0, 1.0);
    // Set on the second channel alone, and the virtual channel still has to report it.
    second->gapFiller = true;
    const Built built = build(first, second);
    EXPECT_EQ(built.channel->getChannel(), UINT64_MAX); // -(pairing of 1 and 0)
    EXPECT_TRUE(built.channel->getIsV());
    EXPECT_TRUE(built.channel->isGapFiller());
    EXPECT_FALSE(built.channel->isABused());
    EXPECT_EQ(built.channel->getGain() + built.channel->getOffset() + built.channel->getRsCheck(),
              0.0);
    EXPECT_EQ(built.channel->getGainIndex(), 0);
    EXPECT_EQ(built.channel->getDeviceStatus(), built.status);
    EXPECT_EQ(built.channel->getBareDeviceStatus(), built.status->getBare());
    EXPECT_EQ(built.status->getNsample(), s_virtual_count);
}

TEST_F(VirtualChannelTest, OverloadsAndPpsCombineBothStarts) {
    auto first = channel(starts.first, 0, 0.0, 10.0, 1.0);
    auto second = channel(starts.second, 1, 10.0, 20.0, 1.0);
    // Overloads combine with OR, since one bad component spoils the sum: index 305 of the first
    // lands on 5, index 7 of the second stays at 7. PPS marks combine with AND: the first has 10
    // and 11 after the offset, the second 11 and 12, so 11 alone remains.
    first->overloads[s_first_offset + 5] = true;
    second->overloads[7] = true;
    starts.first->pps[s_first_offset + 10] = true;
    starts.first->pps[s_first_offset + 11] = true;
    starts.second->pps[11] = true;
    starts.second->pps[12] = true;
    const Built built = build(first, second);
    const std::vector<bool>& overloads = built.channel->getOverloads();
    const std::vector<bool>& pps = built.status->getPPS();
    ASSERT_EQ(overloads.size(), s_virtual_count);
    ASSERT_EQ(pps.size(), s_virtual_count);
    for (std::uint64_t k = 0; k < s_virtual_count; ++k) {
        EXPECT_EQ(overloads[k], k == 5 || k == 7) << k;
        EXPECT_EQ(pps[k], k == 11) << k;
    }
}

TEST_F(VirtualChannelTest, SpectrumUsesTheVirtualLength) {
    const Built built =
        build(channel(starts.first, 0, 0.0, 10.0, 1.0), channel(starts.second, 1, 10.0, 20.0, 1.0));
    // A real signal of n samples has n / 2 + 1 spectrum bins, here 151. Transforming a whole
    // component would give 301 or 451.
    EXPECT_EQ(built.channel->getFFT().size(), s_virtual_count / 2 + 1);
}

TEST_F(VirtualChannelTest, StartsThatOnlyTouchGiveEmptyChannels) {
    // Moved to the moment the first start ends, 36000 + 600 s, before build() derives the common
    // interval. The combined vectors must come out empty, with no complaint about missing samples.
    starts.second->startTime = seconds(36600);
    const Built built =
        build(channel(starts.first, 0, 0.0, 10.0, 1.0), channel(starts.second, 1, 10.0, 20.0, 1.0));
    EXPECT_TRUE(built.channel->getData().empty());
    EXPECT_TRUE(built.channel->getOverloads().empty());
    EXPECT_TRUE(built.status->getPPS().empty());
}

TEST_F(VirtualChannelTest, InconsistentChannelsAreRefused) {
    auto bareStatus = starts.bare();
    auto first = channel(starts.first, 0, 0.0, 10.0, 1.0);
    auto second = channel(starts.second, 1, 10.0, 20.0, 1.0);
    expectRuntimeError([&] { VirtualBareChannel(second, first, bareStatus); },
                       "bogus bare status in virtual bare channel");
    expectRuntimeError(
        [&] {
            // One voltage and one current channel fail the check that both are of the same kind.
            // Two current channels, as in the next case, pass it and are refused with a message of
            // their own.
            VirtualBareChannel(first, channel(starts.second, 1, 10.0, 20.0, 1.0, false),
                               bareStatus);
        },
        "bogus bare channel in virtual bare channel");
    expectRuntimeError(
        [&] {
            VirtualBareChannel(channel(starts.first, 0, 0.0, 10.0, 1.0, false),
                               channel(starts.second, 1, 10.0, 20.0, 1.0, false), bareStatus);
        },
        "not implemented I in virtual bare channel");
    expectRuntimeError(
        [&] { VirtualBareChannel(first, channel(starts.second, 1, 30.0, 40.0, 1.0), bareStatus); },
        "bogus quadrupole in virtual bare channel");

    auto status = std::make_shared<VirtualStatus>(starts.first, starts.second, bareStatus);
    expectRuntimeError([&] { VirtualStatus(starts.second, starts.first, bareStatus); },
                       "bogus bare status in virtual status");
    auto bare = std::make_shared<VirtualBareChannel>(first, second, bareStatus);
    expectRuntimeError([&] { VirtualChannel(second, first, bare, status); },
                       "bogus bare channel in virtual channel");
    // This status has the same components and the same interval, but wraps a second bare status.
    // It is refused because VirtualChannel compares the bare status objects, not their contents.
    auto otherStatus = std::make_shared<VirtualStatus>(starts.first, starts.second, starts.bare());
    expectRuntimeError([&] { VirtualChannel(first, second, bare, otherStatus); },
                       "bogus status in virtual channel");
}

TEST_F(VirtualChannelTest, SamplesThatDoNotCoverTheVirtualStartAreRefused) {
    auto bareStatus = starts.bare();
    auto status = std::make_shared<VirtualStatus>(starts.first, starts.second, bareStatus);
    auto first = channel(starts.first, 0, 0.0, 10.0, 1.0);
    auto second = channel(starts.second, 1, 10.0, 20.0, 1.0);
    auto bare = std::make_shared<VirtualBareChannel>(first, second, bareStatus);
    // One sample short: the last virtual sample, 299, reads index 300 + 299 = 599 of the first
    // channel, which needs all 600.
    first->data.resize(s_first_offset + s_virtual_count - 1);
    expectRuntimeError([&] { VirtualChannel(first, second, bare, status); },
                       "component samples do not cover the virtual start");
    // Restored to full length so that the next refusal can come only from the moved start, which
    // would need sample -1 of the second channel.
    first->data.resize(s_first_count);
    bareStatus->setStartTime(seconds(36299)); // before the second start's first sample
    expectRuntimeError([&] { VirtualChannel(first, second, bare, status); },
                       "component samples do not cover the virtual start");
    // VirtualStatus checks the PPS marks just as VirtualChannel checks the samples. The start goes
    // back to 36300 s first, so the cleared vector is the sole reason for this refusal.
    starts.second->pps.clear();
    bareStatus->setStartTime(seconds(36300));
    expectRuntimeError([&] { VirtualStatus(starts.first, starts.second, bareStatus); },
                       "component samples do not cover the virtual start");
}

// The predicate answers in advance what the VirtualBareChannel constructor would refuse: channels
// of different kinds, two current channels, or no shared electrode. It returns false where the
// constructor throws. The samples play no part, so the channels here are empty.
TEST(CanFormVirtualChannelTest, NeedsTwoVoltageChannelsSharingAnElectrode) {
    auto device = std::make_shared<FakeDevice>(1, 2);
    auto status = std::make_shared<FakeStatus>(device, seconds(0), HighPrecisionTime::s_second, 0);
    auto make = [&](double m, double n, bool isV) {
        return std::make_shared<FakeChannel>(status, 0, fakes::dipole(m, n), std::vector<double>{},
                                             isV);
    };
    EXPECT_TRUE(VirtualBareChannel::canFormVirtualChannel(make(0, 10, true), make(10, 20, true)));
    // Electrodes need not coincide exactly. N2 lies 0.5 mm from M1 here and counts as shared,
    // while 2 mm in the next case does not, so the tolerance is somewhere between the two.
    EXPECT_TRUE(
        VirtualBareChannel::canFormVirtualChannel(make(0, 10, true), make(20, 0.0005, true)));
    EXPECT_FALSE(
        VirtualBareChannel::canFormVirtualChannel(make(0, 10, true), make(20, 0.002, true)));
    EXPECT_FALSE(VirtualBareChannel::canFormVirtualChannel(make(0, 10, true), make(10, 20, false)));
    EXPECT_FALSE(
        VirtualBareChannel::canFormVirtualChannel(make(0, 10, false), make(10, 20, false)));
    // A quadrupole may lack an electrode, held as a null pointer. The search for a shared
    // electrode has to cope with that and answer false.
    Quadrupole missingN(fakes::electrodeAt(1, 0), fakes::electrodeAt(2, 1),
                        fakes::electrodeAt(3, 2), nullptr);
    auto incomplete = std::make_shared<FakeChannel>(status, 0, missingN, std::vector<double>{});
    EXPECT_FALSE(VirtualBareChannel::canFormVirtualChannel(incomplete, make(30, 40, true)));
}

} // namespace
