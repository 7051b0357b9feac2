/*
 * Checks how votedPpsOffset settles on one PPS offset, in seconds, using hand-written starts
 * instead of recorded signals. startsOf turns each case into driver objects, and one parameterised
 * test compares the vote with the expected offset. The cases pin the order of the rules: number of
 * votes, then largest positive Vp, then earliest start, with the smallest tied offset when no Vp
 * is positive.
 */
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "signalcore/processing/driver/StartTimeCorrection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A start as the synchronisation leaves it: its PPS offset and the coarse
// Vp of V channels 1 and 2.
struct HandStart {
    int ppsOffset;
    std::vector<double> coarseVp;
};

Processor::SynchronizedStarts startsOf(const std::vector<HandStart>& hand) {
    Processor::SynchronizedStarts starts;
    for (const HandStart& h : hand) {
        IV_SynchronizedStart::Fields fields;
        // Maps channel number to position in coarseVp: channel 2 reads element 1.
        fields.channelIndex = {{1, 0}, {2, 1}};
        fields.ppsOffsetSeconds = h.ppsOffset;
        fields.coarseVp = h.coarseVp;
        starts.push_back(std::make_shared<IV_SynchronizedStart>(std::move(fields)));
    }
    return starts;
}

struct VoteCase {
    std::string name;
    std::vector<HandStart> starts;
    int expected;
};

class PpsVoteTest : public testing::TestWithParam<VoteCase> {};

TEST_P(PpsVoteTest, ChoosesTheOffsetMostStartsAgreeOn) {
    // The channel pointers are null, so the vote has only the channel numbers and the fields of
    // the starts to work from.
    const Processor::VChannels v{{1, nullptr}, {2, nullptr}};
    EXPECT_EQ(Processor::correction::votedPpsOffset(startsOf(GetParam().starts), v),
              GetParam().expected);
}

// In the first case offset 2 has two votes and wins although the start at offset 0 has a Vp of 9;
// in the second each offset has one vote, so Vp 5 beats 2 and gives 3.
INSTANTIATE_TEST_SUITE_P(
    Votes, PpsVoteTest,
    testing::Values(
        VoteCase{"MajorityBeatsTheStrongestStart", {{2, {1, 1}}, {2, {1, 1}}, {0, {9, 1}}}, 2},
        VoteCase{"OneVoteEachKeepsTheStrongestStart", {{1, {1, 2}}, {3, {1, 5}}}, 3},
        VoteCase{"StrongestOnTheSecondChannelCounts", {{3, {4, 1}}, {1, {1, 5}}}, 1},
        VoteCase{"TieOfStrengthGoesToTheFirstStart", {{3, {5, 1}}, {1, {5, 1}}}, 3},
        VoteCase{"NoPositiveVpLeavesTheSmallestOfTheTiedOffsets", {{3, {0, -1}}, {1, {-2, 0}}}, 1},
        VoteCase{
            "NoPositiveVpStillFollowsTheMajority", {{0, {-1, -1}}, {4, {0, 0}}, {4, {0, 0}}}, 4},
        VoteCase{"NaNVpIsNoStrength", {{2, {NAN, NAN}}, {-1, {0.5, NAN}}}, -1},
        VoteCase{"NoStartVotesNothing", {}, 0}),
    [](const testing::TestParamInfo<VoteCase>& info) { return info.param.name; });

} // namespace
