/*
 * Runs the complete fill of the IV graph on fake channels and checks its curves, window marks, end
 * codes and logged errors. The fixture prepares a standard input, a test alters it, and fill()
 * then runs it with a new progress window; the assertions read that window and the filled data.
 * Parameterised fixtures build on the same one, for the time modes and for the ways a fill can
 * fail. The last test repeats the fill with a cancel at each query in turn.
 */
#include "viewer/panes/core/graph/IVGraphFill.h"

#include "commonkit/tests/JournalCapture.h"
#include "viewer/panes/core/graph/tests/GraphScenario.h"
#include "viewer/panes/core/graph/tests/TickedProgressWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace graphscenario;

// Prefix of the error lines expected below; each case appends its cause.
const std::string s_context = "COmbrel2View::fillIVGraphThread";
// Larger than vOwn and vOther, which makes vOther the second of three in id order.
constexpr std::uint64_t vThird = s_high + 30;

class IVGraphFillTest : public testing::Test {
protected:
    IVGraphFillTest() {
        // FillFailureTest compares the complete list of errors, so lines from earlier tests must
        // be gone before the fill.
        drainJournal();
        in = input(channels);
    }

    // Each run gets its own progress window, so codes and queries of an earlier run are not mixed
    // in. The data is not reset here: a test that fills repeatedly has to do that itself.
    void fill(int cancelAt = 0) {
        window = std::make_unique<TickedProgressWindow>(cancelAt);
        fillIVGraph(in, channels.reader(), *window, data);
    }

    Channels channels;
    IVGraphFillInput in;
    std::unique_ptr<TickedProgressWindow> window;
    IVGraphData data;
};

TEST_F(IVGraphFillTest, SetsUpTheProgressWindow) {
    fill();
    EXPECT_EQ(window->text(), "Fill graph...");
    EXPECT_EQ(window->getBarText(0), "Fill IV graph");
    EXPECT_EQ(window->getMax(0), 100);
    EXPECT_TRUE(window->marquee());
}

TEST_F(IVGraphFillTest, FillsEveryCurveOfTheWindow) {
    statusOf(*channels.byId.at(vOwn)).pps[4] = true;
    statusOf(*channels.byId.at(iOwn)).pps[3] = true;
    fill();
    ASSERT_EQ(window->codes(), std::vector<int>{ProgressWindow::doneResult});
    // Indexes follow the order of the ids and start from 0 separately for V and for I.
    EXPECT_EQ(data.vCurveIndex, (std::map<std::uint64_t, int>{{vOwn, 0}, {vOther, 1}}));
    EXPECT_EQ(data.iCurveIndex, (std::map<std::uint64_t, int>{{iOwn, 0}, {iOther, 1}}));
    EXPECT_EQ(data.nVCurves, 2);
    EXPECT_EQ(data.nICurves, 2);
    EXPECT_EQ(data.nPoints, 8u);
    // Seconds from the first time, sample 1 to sample 8.
    const std::vector<double> xs{0.0, 0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007};
    for (int k : {0, 1}) {
        ASSERT_EQ(data.vTime[k].size(), 8u);
        for (std::size_t j = 0; j < xs.size(); ++j) {
            EXPECT_NEAR(data.vTime[k][j], xs[j], 1e-12) << k << " " << j;
        }
    }
    EXPECT_EQ(data.vPps[0], (std::vector<double>{0, 0, 0, -1, 0, 0, 0, 0}));
    EXPECT_EQ(data.vPps[1], std::vector<double>(8, 0.0));
    EXPECT_EQ(data.iPps[0], (std::vector<double>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.iTime[1].size(), 5u);
    EXPECT_EQ(data.iPps[1].size(), 5u);
    // The title counts channels from 1: numbers 1 and 2 appear as 2 and 3. The device numbers 12
    // and 345 are padded to five digits.
    EXPECT_EQ(data.vTitle[0], "00012-00345\nStart n°1\nChannel 2");
    EXPECT_EQ(data.vTitle[1], "00012-00345\nStart n°1\nChannel 3");
    EXPECT_EQ(data.vWindow.size(), 1u);
    EXPECT_EQ(data.iWindow.size(), 1u);
}

struct MarksCase {
    std::string name;
    bool dateTime;
    int displayGmtOffset;
    int channelGmtOffset;
    double firstX; // x of sample 1

    friend void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }
};

class WindowMarksTest : public IVGraphFillTest, public testing::WithParamInterface<MarksCase> {};

// Sample 1 lies at 1000.001 s. A display offset of 3600 s puts it at x = 4600.001, and one of
// -13500 s at -12499.999, which is what -12500.001 + 0.002 gives. In seconds mode it is the first
// time itself, so x is 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, WindowMarksTest,
    testing::Values(MarksCase{"Seconds", false, 3600, -7200, 0.0},
                    MarksCase{"DateTimeSameOffsets", true, 3600, 3600, 4600.001},
                    MarksCase{"DateTimeOtherChannelOffset", true, 3600, -7200, 4600.001},
                    MarksCase{"DateTimeBehindUtc", true, -13500, 0, -12500.001 + 0.002}),
    [](const auto& info) { return info.param.name; });

// The marks sit on the samples at the window's ends, whatever the offset of
// the channel's own clock.
TEST_P(WindowMarksTest, MarksSitOnTheSamplesOfTheWindowEnds) {
    in.enabledDateTimeMode = GetParam().dateTime;
    in.displayGmtOffset = GetParam().displayGmtOffset;
    for (const auto& [id, c] : channels.byId) {
        // If x were built from the channel's offset, -7200 would move sample 1 to -6199.999
        // instead of 4600.001.
        statusOf(*c).gmtOffset = GetParam().channelGmtOffset;
    }
    fill();
    ASSERT_EQ(window->codes(), std::vector<int>{ProgressWindow::doneResult});
    EXPECT_NEAR(data.vTime[0][0], GetParam().firstX, 1e-6);
    // V span: samples 2 and 6; I span: samples 3 and 7 (j = sample - 1).
    EXPECT_EQ(data.vWindow.at(0), std::make_pair(data.vTime[0][1], data.vTime[0][5]));
    // Pairs compare exactly, so a mark has to be the very same double as its sample's x, not
    // merely close to it.
    EXPECT_EQ(data.iWindow.at(0), std::make_pair(data.iTime[0][2], data.iTime[0][6]));
}

TEST_F(IVGraphFillTest, TenKilohertzDatesStayDistinct) {
    auto fast = channel(2000, 0.0, true);
    // The new status shortens the period from 1 ms to 100 µs. The 2000 samples then span 0.2 s,
    // well within the one-second window, so all of them must be drawn.
    fast->status = std::make_shared<fakes::FakeStatus>(
        nullptr, t0(), HighPrecisionTime::fromNanoseconds(100'000), 2000);
    // The reader finds channels in byId while the selection is in the input, so both have to hold
    // the new channel.
    channels.byId = {{vOwn, fast}};
    in.vChannels = {{vOwn, fast}};
    in.iChannels.clear();
    in.firstTime = t0();
    in.endTime = t0() + HighPrecisionTime::s_second;
    in.enabledDateTimeMode = true;
    in.displayGmtOffset = 3600;
    fill();
    ASSERT_EQ(data.vTime[0].size(), 2000u);
    for (std::size_t j = 1; j < data.vTime[0].size(); ++j) {
        ASSERT_GT(data.vTime[0][j], data.vTime[0][j - 1]) << j;
    }
}

TEST_F(IVGraphFillTest, AChannelOutsideTheWindowKeepsItsIndexAndTitle) {
    // The ten samples end 9 ms after t0, before this window begins.
    in.firstTime = ms(20);
    in.endTime = ms(30);
    fill();
    ASSERT_EQ(window->codes(), std::vector<int>{ProgressWindow::doneResult});
    EXPECT_EQ(data.nPoints, 0u);
    EXPECT_EQ(data.vCurveIndex.size(), 2u);
    EXPECT_TRUE(data.vTime[0].empty());
    EXPECT_TRUE(data.vSp[0].empty());
    EXPECT_EQ(data.vTitle[0], "00012-00345\nStart n°1\nChannel 2");
}

// The change is applied to the standard input before the fill. The other members say what the fill
// must leave behind: its end code, its error lines and the V indexes it had given out by then.
struct FailureCase {
    std::string name;
    std::function<void(IVGraphFillInput&, Channels&)> change;
    int code;
    std::vector<std::string> errors;
    std::map<std::uint64_t, int> vIndexes;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FillFailureTest : public IVGraphFillTest, public testing::WithParamInterface<FailureCase> {};

INSTANTIATE_TEST_SUITE_P(
    Failures, FillFailureTest,
    testing::Values(
        FailureCase{"Complete",
                    [](IVGraphFillInput&, Channels&) {},
                    ProgressWindow::doneResult,
                    {},
                    {{vOwn, 0}, {vOther, 1}}},
        FailureCase{"NoChannelSelected",
                    [](IVGraphFillInput& in, Channels&) {
                        // An empty selection has no times either; the fill ends as cancelled but
                        // logs no error.
                        in.vChannels.clear();
                        in.iChannels.clear();
                        in.firstTime.reset();
                        in.endTime.reset();
                    },
                    ProgressWindow::cancelledResult,
                    {},
                    {}},
        FailureCase{"SecondOfThreeVUnreadable",
                    [](IVGraphFillInput& in, Channels& channels) {
                        channels.byId[vThird] = channel(10, 7.0, true);
                        in.vChannels[vThird] = channels.byId[vThird];
                        channels.byId.erase(vOther);
                    },
                    ProgressWindow::doneResult,
                    {s_context + " : get project channel (channel id = 4294967316) : unknown "
                                 "channel\n"},
                    {{vOwn, 0}, {vThird, 1}}},
        FailureCase{"IUnreadable",
                    [](IVGraphFillInput&, Channels& channels) { channels.byId.erase(iOther); },
                    ProgressWindow::cancelledResult,
                    {s_context + " : get project channel (channel id = 4294967302) : unknown "
                                 "channel\n"},
                    {{vOwn, 0}, {vOther, 1}}},
        FailureCase{"FailingSmoothing",
                    [](IVGraphFillInput& in, Channels&) {
                        // Smoothing throws on the first V channel, after vOwn got its index and
                        // before vOther did, hence the single expected entry.
                        in.showFilterData = true;
                        in.smoothingFilters = {{FailingFilter::s_type_name, 1}};
                    },
                    ProgressWindow::cancelledResult,
                    {s_context + " : smoothing failed\n"},
                    {{vOwn, 0}}},
        FailureCase{"OverflowingStart",
                    [](IVGraphFillInput&, Channels& channels) {
                        auto status = std::make_shared<fakes::FakeStatus>(nullptr, t0(),
                                                                          fakes::seconds(1), 0);
                        // 2^40 samples one second apart reach about 1.1e21 ns, beyond the 9.2e18
                        // of a signed 64-bit count. No index is expected, not even for vOwn, so
                        // this has to be found before the first curve is numbered.
                        status->nsample = std::uint64_t{1} << 40;
                        channels.byId.at(vOther)->status = status;
                    },
                    ProgressWindow::cancelledResult,
                    {s_context + " : time of sample out of range\n"},
                    {}}),
    [](const auto& info) { return info.param.name; });

TEST_P(FillFailureTest, EndsOnceWithItsCodeAndLogsTheCause) {
    GetParam().change(in, channels);
    fill();
    // Comparing the whole list checks the code and also that the window was finished exactly once.
    EXPECT_EQ(window->codes(), std::vector<int>{GetParam().code});
    EXPECT_FALSE(window->steppedAfterFinish());
    EXPECT_EQ(drainJournal(Journal::Severity::error), GetParam().errors);
    EXPECT_EQ(data.vCurveIndex, GetParam().vIndexes);
    // The curve count is pinned down for a complete fill alone; after a cancelled one any value
    // passes.
    EXPECT_EQ(data.nVCurves, GetParam().code == ProgressWindow::doneResult
                                 ? static_cast<int>(GetParam().vIndexes.size())
                                 : data.nVCurves);
}

TEST_F(IVGraphFillTest, WithoutReaderEndsAtOnce) {
    window = std::make_unique<TickedProgressWindow>();
    // A leftover value, to show that the data is cleared even when the fill ends without reading a
    // channel.
    data.nPoints = 5;
    fillIVGraph(in, IVChannelReader{}, *window, data);
    EXPECT_EQ(window->codes(), std::vector<int>{ProgressWindow::cancelledResult});
    EXPECT_EQ(data.nPoints, 0u);
    EXPECT_TRUE(data.vCurveIndex.empty());
}

// A cancel seen at any of the fill's looks at the window, the last one
// after the passes included, ends it with code 2.
TEST_F(IVGraphFillTest, ACancelAtAnyPollEndsWithCodeTwo) {
    // A run without cancel counts the queries, and each of them then serves as the point of the
    // cancel. The lower bound of 10 keeps the loop from passing with hardly anything to try.
    fill();
    const int queries = window->workerQueries();
    ASSERT_GT(queries, 10);
    for (int cancelAt = 1; cancelAt <= queries; ++cancelAt) {
        // Each round starts from empty data, so nothing from the round before can influence it.
        data = IVGraphData{};
        fill(cancelAt);
        ASSERT_EQ(window->codes(), std::vector<int>{ProgressWindow::cancelledResult})
            << "cancel at query " << cancelAt;
        ASSERT_FALSE(window->steppedAfterFinish());
    }
}

} // namespace
