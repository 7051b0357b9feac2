#include "electrodegeometry/DeviceType.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/tests/DriverRecordings.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace drivertest;

// A V start recorded without I channel, two V channels of the given earth
// resistances: the sign of each is that of its Vp. A channel whose M and N
// are swapped has a negative geometric factor, so that its resistivity has
// the sign opposite to its Vp.
struct VelstCase {
    std::string name;
    DeviceType_t device;
    std::vector<double> resistances; // per channel
    std::vector<bool> swappedMN;     // per channel
    bool reversePolarity;
    std::vector<double> expectedSigns; // of each channel's resistivity
};

Recording velstRecording(const VelstCase& c) {
    Shape shape;
    shape.sequences = 2;
    recordings::SurveySetup setup = setupOf(shape);
    for (std::size_t k = 0; k < setup.channels.size(); ++k) {
        recordings::VoltageChannel& channel = setup.channels[k];
        channel.earth.resistance = c.resistances.at(k);
        if (c.swappedMN.at(k))
            std::swap(channel.mEast, channel.nEast);
    }
    Recording recording(std::move(setup));
    recording.model.voltageDevice->type = c.device;
    return recording;
}

class VelstPolarityTest : public testing::TestWithParam<VelstCase> {};

TEST_P(VelstPolarityTest, OrientsEveryStartByItsStrongestResult) {
    const VelstCase& c = GetParam();
    const Recording recording = velstRecording(c);
    Processor::Options options;
    options.reversePolarity = c.reversePolarity;
    const auto results =
        Processor::processVStart(recording.model.voltageChannels, options, noProgress());
    ASSERT_EQ(results.size(), c.expectedSigns.size());
    for (const auto& [number, list] : results) {
        SCOPED_TRACE("channel " + std::to_string(number));
        ASSERT_EQ(list.size(), 2u);
        for (const auto& result : list) {
            // Only the sign of the current is ever reversed.
            EXPECT_GT(c.resistances.at(number - 1) * result->getPolarizationVoltage(), 0.0);
            EXPECT_GT(c.expectedSigns.at(number - 1) * result->getResistivity(), 0.0);
        }
    }
}

constexpr DeviceType_t s_velst = DeviceType_t::Velst;
constexpr DeviceType_t s_other = DeviceType_t::VTarkel;

INSTANTIATE_TEST_SUITE_P(
    Starts, VelstPolarityTest,
    testing::Values(
        // The whole start is reversed, the channel of positive ρ too.
        VelstCase{
            "NegativeStrongestReversesTheStart", s_velst, {2, 1}, {true, false}, false, {1, -1}},
        VelstCase{"PositiveStrongestKeepsTheStart", s_velst, {2, 1}, {false, true}, false, {1, -1}},
        VelstCase{"StrongestSecondChannelDecides", s_velst, {1, 2}, {false, true}, false, {-1, 1}},
        VelstCase{"OtherModelIsNotReversed", s_other, {2, 1}, {true, false}, false, {-1, 1}},
        // Under reversePolarity every result is first reversed, then the
        // start again when its strongest ρ is positive.
        VelstCase{"ReversedPositiveStrongestReversesTheStart",
                  s_velst,
                  {2, 1},
                  {true, false},
                  true,
                  {-1, 1}},
        VelstCase{"ReversedNegativeStrongestKeepsTheStart",
                  s_velst,
                  {2, 1},
                  {false, true},
                  true,
                  {-1, 1}},
        VelstCase{
            "OtherModelIsOnlyReversedByTheOption", s_other, {2, 1}, {true, false}, true, {1, -1}},
        // The strongest is the largest Vp above zero, not the largest |Vp|.
        VelstCase{"NegativeVpIsNoReference", s_velst, {-2, 1}, {false, false}, false, {-1, 1}},
        VelstCase{"NoPositiveVpKeepsTheStart", s_velst, {-2, -1}, {false, false}, false, {-1, -1}}),
    [](const testing::TestParamInfo<VelstCase>& info) { return info.param.name; });

} // namespace
