#include "signalcore/processing/driver/tests/SingleChannelRoads.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace drivertest;

// Each injection starts inside sequence `sequences[k]`, in time order.
void expectInSequences(const Recording& recording, const Shape& shape,
                       const Processor::SynchronizedInjections& injections,
                       const std::vector<int>& sequences, double earlier = 1.0) {
    ASSERT_EQ(injections.size(), sequences.size());
    auto sequence = sequences.begin();
    for (const auto& injection : injections) {
        SCOPED_TRACE("sequence " + std::to_string(*sequence));
        const auto [start, end] = recording.sequenceSpan(shape, *sequence++);
        const auto first = static_cast<double>(injection->getVStartSample());
        EXPECT_GE(first, start - earlier);
        EXPECT_LT(first, end);
        EXPECT_LE(static_cast<double>(injection->getVStopSample()), end + 1.0);
    }
}

struct RoadCase {
    Road road;
    std::uint64_t channel;
};

std::string caseName(const testing::TestParamInfo<RoadCase>& info) {
    return nameOf(info.param.road) + "Channel" + std::to_string(info.param.channel);
}

class SequenceCutTest : public testing::TestWithParam<RoadCase> {};

TEST_P(SequenceCutTest, GivesOneInjectionPerSequenceInTimeOrder) {
    const Shape shape;
    const Recording recording(shape);
    expectInSequences(recording, shape,
                      injectionsOf(recording, GetParam().road, GetParam().channel), {0, 1, 2});
}

TEST_P(SequenceCutTest, OnlyTheFirstSequenceUnlessAllAreAskedFor) {
    const Shape shape;
    const Recording recording(shape);
    Processor::Options options;
    options.syncAllSequences = false;
    expectInSequences(recording, shape,
                      injectionsOf(recording, GetParam().road, GetParam().channel, options), {0});
}

INSTANTIATE_TEST_SUITE_P(Roads, SequenceCutTest,
                         testing::Values(RoadCase{Road::WithI, 1}, RoadCase{Road::WithI, 2},
                                         RoadCase{Road::VAlone, 1}, RoadCase{Road::VAlone, 2}),
                         caseName);

// A window over the second sequence alone: it limits the cut only when it is
// applied, and an unset window limits nothing.
struct WindowCase {
    std::string name;
    Road road;
    bool setWindow;
    bool ignoreSyncWindow;
    std::vector<int> sequences;
};

class SyncWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(SyncWindowTest, NarrowsTheCutOnlyWhenTheWindowApplies) {
    const Shape shape;
    const Recording recording(shape);
    Processor::Options options;
    options.ignoreSyncWindow = GetParam().ignoreSyncWindow;
    if (GetParam().setWindow) {
        const HighPrecisionTime& origin = recording.setup.injection.origin;
        options.sync.windowStart = origin + HighPrecisionTime::s_second * 70;
        options.sync.windowStop = origin + HighPrecisionTime::s_second * 134;
    }
    expectInSequences(recording, shape, injectionsOf(recording, GetParam().road, 1, options),
                      GetParam().sequences);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SyncWindowTest,
    testing::Values(WindowCase{"AppliedWithI", Road::WithI, true, false, {1}},
                    WindowCase{"AppliedVAlone", Road::VAlone, true, false, {1}},
                    WindowCase{"IgnoredWithI", Road::WithI, true, true, {0, 1, 2}},
                    WindowCase{"IgnoredVAlone", Road::VAlone, true, true, {0, 1, 2}},
                    WindowCase{"UnsetWithI", Road::WithI, false, false, {0, 1, 2}},
                    WindowCase{"UnsetVAlone", Road::VAlone, false, false, {0, 1, 2}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// The first two sequences recorded without V PPS pair on their lag (PPS
// offset 0); the third shows the 1 s clock error. The resynchronisation
// keeps the first two, each moving the first samples past its end, and
// rebuilds the third from the I wave after them (from the head of the
// recording it would find the first sequence again).
struct ResyncCase {
    std::string name;
    bool resync;
    std::vector<int> ppsOffsets;
    std::vector<bool> noisy;
};

class ResyncWalkTest : public testing::TestWithParam<ResyncCase> {};

TEST_P(ResyncWalkTest, RebuildsTheInjectionsThatShowAPpsOffset) {
    Shape shape;
    shape.clockOffset = HighPrecisionTime::s_second;
    const Recording recording = withPpsFromTheThirdSequence(shape);
    const auto injections = injectionsOf(recording, Road::WithI, 1, {}, GetParam().resync);
    // An injection rebuilt from the I wave is placed by the uncorrected clock.
    expectInSequences(recording, shape, injections, {0, 1, 2}, 101.0);
    std::vector<int> ppsOffsets;
    std::vector<bool> noisy;
    for (const auto& injection : injections) {
        ppsOffsets.push_back(injection->ppsOffset());
        noisy.push_back(injection->isNoisy());
    }
    EXPECT_EQ(ppsOffsets, GetParam().ppsOffsets);
    EXPECT_EQ(noisy, GetParam().noisy);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ResyncWalkTest,
    testing::Values(ResyncCase{"WithoutResync", false, {0, 0, 1}, {false, false, false}},
                    ResyncCase{"WithResync", true, {0, 0, 0}, {false, false, true}}),
    [](const testing::TestParamInfo<ResyncCase>& info) { return info.param.name; });

// The injections are built without spectra: on the V-only road useIWave,
// which that constructor has no place for, must not reach its computeFFT.
class NoSpectrumTest : public testing::TestWithParam<Road> {};

TEST_P(NoSpectrumTest, UseIWaveComputesNoSpectrum) {
    const Shape shape;
    const Recording recording(shape);
    Processor::Options options;
    options.sync.useIWave = true;
    const auto injections = injectionsOf(recording, GetParam(), 1, options);
    ASSERT_EQ(injections.size(), 3u);
    for (const auto& injection : injections) {
        EXPECT_TRUE(injection->getVFFT().empty());
        EXPECT_TRUE(injection->getIFFT().empty());
        EXPECT_EQ(injection->isNoisy(), GetParam() == Road::WithI);
    }
}

// The observation above means something: asked for, the spectrum is there.
TEST(NoSpectrumTest, AskedForTheVAloneConstructorComputesIt) {
    const Recording recording(Shape{});
    const auto& v = recording.model.voltageChannels.at(1);
    const SyncOptions sync;
    const IV_SynchronizedInjection injection(v, 0, v->getData().size(), *sync.frontDetector,
                                             nullptr, *sync.smoothingFilter, true, noProgress());
    EXPECT_FALSE(injection.getVFFT().empty());
}

INSTANTIATE_TEST_SUITE_P(Roads, NoSpectrumTest, testing::Values(Road::WithI, Road::VAlone),
                         [](const testing::TestParamInfo<Road>& info) {
                             return nameOf(info.param);
                         });

} // namespace
