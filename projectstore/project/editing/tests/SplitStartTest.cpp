/*
 * Tests the splitting of a stored start at given instants. One group of cases calls planSplit on
 * plain numbers and compares the pieces, or the message of the exception. The other runs
 * splitStart on a project file: SplitFiles stores a start with generated samples, and the new
 * starts must hold slices of those same samples. Further tests check that a refused or failed
 * split leaves the project as it was, and a last one checks the map from starts to devices. The
 * cuts map an instant to whether the samples from there to the next instant are kept.
 */
#include "projectstore/project/editing/SplitPlan.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace surveytests;

// The span from s_int64_min to s_int64_max is 2^64 - 1 ns, which equals s_uint64_max and does not
// fit a signed 64-bit difference. The HugeRange case rests on that equality.
constexpr std::int64_t s_int64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t s_int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t s_uint64_max = std::numeric_limits<std::uint64_t>::max();

HighPrecisionTime ns(std::int64_t count) {
    return HighPrecisionTime::fromNanoseconds(count);
}

// --- The cut plan -------------------------------------------------------------

// A start of nSample samples from `start`, one every `sampleNs`; the cuts
// and the pieces expected as (first, count, start time in ns).
struct PlanCase {
    std::string name;
    std::int64_t start;
    std::int64_t sampleNs;
    std::uint64_t nSample;
    // Being a map, the cuts arrive in ascending order and without duplicate instants, whatever
    // order a case lists them in.
    std::map<HighPrecisionTime, bool> cuts;
    std::vector<std::tuple<std::uint64_t, std::uint64_t, std::int64_t>> pieces;
};

// An instant's first sample is its distance from the start divided by the sample time, rounded up:
// with 10 ns samples, 15 ns gives sample 2, and the piece starts at 20 ns, not at 15. An instant
// at the very end gives an empty piece: 100 ns is sample 10 of 10, hence {10, 0, 100}. Dropped
// instants yield no piece and may lie before the start.
const std::vector<PlanCase> s_plans{
    {"StartAndMiddleKept", 0, 10, 10, {{ns(0), true}, {ns(50), true}}, {{0, 5, 0}, {5, 5, 50}}},
    {"StartDroppedMiddleKept", 0, 10, 10, {{ns(0), false}, {ns(50), true}}, {{5, 5, 50}}},
    {"AllDropped", 0, 10, 10, {{ns(0), false}, {ns(50), false}}, {}},
    {"EntryAtTheEnd", 0, 10, 10, {{ns(0), true}, {ns(100), true}}, {{0, 10, 0}, {10, 0, 100}}},
    // An instant between two samples belongs to the later one.
    {"InstantsBetweenSamples",
     0,
     10,
     10,
     {{ns(1), true}, {ns(15), true}},
     {{1, 1, 10}, {2, 8, 20}}},
    {"DroppedBeforeTheStart", 100, 10, 10, {{ns(-5), false}, {ns(100), true}}, {{0, 10, 100}}},
    // Nothing before the first instant is kept.
    {"FirstInstantAfterTheStart", 0, 10, 10, {{ns(30), true}}, {{3, 7, 30}}},
    // The whole range of times, one sample every nanosecond.
    {"HugeRange",
     s_int64_min,
     1,
     s_uint64_max,
     {{ns(s_int64_min), true}, {ns(s_int64_max), true}},
     {{0, s_uint64_max, s_int64_min}, {s_uint64_max, 0, s_int64_max}}},
};

class SplitPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(SplitPlanTest, CutsThePiecesOnTheSampleGrid) {
    const PlanCase& plan = GetParam();
    std::vector<std::tuple<std::uint64_t, std::uint64_t, std::int64_t>> pieces;
    for (const SplitPiece& piece :
         planSplit(ns(plan.start), ns(plan.sampleNs), plan.nSample, plan.cuts))
        pieces.emplace_back(piece.first, piece.count, piece.start.toNanoseconds());
    // Vectors compare element by element, so the order of the pieces counts too, and AllDropped
    // requires an empty plan rather than an exception.
    EXPECT_EQ(pieces, plan.pieces);
}

// GoogleTest makes the case name part of the test name, so names must be unique within a table and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cuts, SplitPlanTest, testing::ValuesIn(s_plans),
                         [](const auto& info) { return info.param.name; });

struct RefusedPlan {
    std::string name;
    std::int64_t start;
    std::int64_t sampleNs;
    std::uint64_t nSample;
    std::map<HighPrecisionTime, bool> cuts;
    std::string message;
};

// With 10 samples of 10 ns, 100 ns is still the end, but 101 ns rounds up to sample 11 and is
// refused, although that instant is dropped. An instant before the start is refused when kept and
// accepted when dropped. In PastTheLatestTime the instant lies 5 ns after the start and rounds up
// to sample 1, whose time would be s_int64_max + 5.
const std::vector<RefusedPlan> s_refused_plans{
    {"NoInstant", 0, 10, 10, {}, "cannot split a start at no instant"},
    {"NoSampleTime", 0, 0, 10, {{ns(0), true}}, "cannot split a start without sample time"},
    {"PastTheEnd",
     0,
     10,
     10,
     {{ns(0), true}, {ns(101), false}},
     "cannot split past the end of the file"},
    {"KeptBeforeTheStart",
     0,
     10,
     10,
     {{ns(-1), true}, {ns(50), true}},
     "cannot split before the start of the file"},
    // The sample after the instant would lie beyond the latest time.
    {"PastTheLatestTime",
     s_int64_max - 5,
     10,
     10,
     {{ns(s_int64_max), true}},
     "cannot split past the end of the file"},
};

class RefusedSplitPlanTest : public testing::TestWithParam<RefusedPlan> {};

TEST_P(RefusedSplitPlanTest, IsRefused) {
    const RefusedPlan& plan = GetParam();
    // Catching the base std::logic_error also takes std::out_of_range; the message tells the
    // refusals apart. An exception of an unrelated type leaves this block and fails the test by
    // itself.
    try {
        planSplit(ns(plan.start), ns(plan.sampleNs), plan.nSample, plan.cuts);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), plan.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, RefusedSplitPlanTest, testing::ValuesIn(s_refused_plans),
                         [](const auto& info) { return info.param.name; });

// --- Splitting a stored start ---------------------------------------------------

// The first device of the survey gets a start of index 3 and then the start
// that is split: index 1, 8 samples of channels 0, 2 and 5, s_split_second
// after s_epoch. Its new starts take the indices from 4 on.
constexpr std::int64_t s_split_second = 50;
// The samples are 1 ms apart, so in the cases below a cut at n ms falls on sample n, and the end
// of the start is at 8 ms.
constexpr std::uint64_t s_split_samples = 8;

HighPrecisionTime splitStartTime() {
    return HighPrecisionTime(s_epoch + s_split_second, 0);
}

// A negative ms gives an instant before the start, which some cases need.
HighPrecisionTime msAfterStart(std::int64_t ms) {
    return splitStartTime() + HighPrecisionTime::s_millisecond * ms;
}

class SplitFiles {
public:
    SplitFiles() {
        SurveyProbe& project = m_files.project();
        const std::uint64_t device = m_files.survey().devices[0];
        const auto electrodes = addElectrodes(project, device);
        // This id is not used again. The start is there to occupy index 3, so that pieces numbered
        // on from the split start's own index 1 would fail the test.
        std::uint64_t later = 0;
        addStart(project, {device, 3, 400, 4, {1}}, electrodes, later);
        // The channel ids are the return value; the status id comes back through the last
        // argument.
        m_channels = addStart(project, {device, 1, s_split_second, s_split_samples, {0, 2, 5}},
                              electrodes, m_start);
    }

    SurveyProbe& project() { return m_files.project(); }
    std::uint64_t start() const { return m_start; }
    const std::vector<std::uint64_t>& channels() const { return m_channels; }

private:
    SurveyFiles m_files;
    std::uint64_t m_start = 0;
    std::vector<std::uint64_t> m_channels;
};

struct SplitCase {
    std::string name;
    // ms after the start -> kept.
    std::map<std::int64_t, bool> cuts;
    // Per new start, its first sample in the split start and its count.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pieces;
};

// ThreePieces cuts the 8 samples at 2 and 5, which leaves counts of 2, 3 and 3. EntryAtTheEnd
// expects a stored start with zero samples, and AllDropped expects the split start to vanish with
// nothing in its place.
const std::vector<SplitCase> s_splits{
    {"StartAndMiddleKept", {{0, true}, {3, true}}, {{0, 3}, {3, 5}}},
    {"StartDroppedMiddleKept", {{0, false}, {3, true}}, {{3, 5}}},
    {"ThreePieces", {{0, true}, {2, true}, {5, true}}, {{0, 2}, {2, 3}, {5, 3}}},
    {"EntryAtTheEnd", {{0, true}, {8, true}}, {{0, 8}, {8, 0}}},
    {"DroppedBeforeTheStart", {{-1000, false}, {0, true}}, {{0, 8}}},
    {"AllDropped", {{0, false}, {4, false}}, {}},
};

class SplitStartTest : public testing::TestWithParam<SplitCase> {
protected:
    // With first 8 and count 0 both iterators are the end, which gives the empty vector expected
    // of an empty piece. The caller must keep first + count within the flags.
    static std::vector<bool> slice(const std::vector<bool>& flags, std::uint64_t first,
                                   std::uint64_t count) {
        return {flags.begin() + static_cast<std::ptrdiff_t>(first),
                flags.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }
    // Returns the integers that bitsOf makes of the samples, so that the comparison does not
    // follow floating-point rules, under which a NaN differs from itself.
    static std::vector<std::uint64_t> slice(const std::vector<double>& samples, std::uint64_t first,
                                            std::uint64_t count) {
        return bitsOf({samples.begin() + static_cast<std::ptrdiff_t>(first),
                       samples.begin() + static_cast<std::ptrdiff_t>(first + count)});
    }

    // The expected data is generated at the full length of the split start, just as SplitFiles
    // stored it, and then cut to [first, first + count).
    void expectPiece(std::uint64_t id, std::uint64_t startIndex, std::uint64_t first,
                     std::uint64_t count) {
        SurveyProbe& project = m_files.project();
        const Project_Status_t status = project.m_statuses->getStatus(id);
        EXPECT_EQ(status.startIndex, startIndex);
        EXPECT_EQ(status.n_sample, count);
        EXPECT_EQ(HighPrecisionTime(status.start_time_s, status.start_time_ns),
                  msAfterStart(static_cast<std::int64_t>(first)));
        // A piece keeps this value of the split start, 12.5 + 50 = 62.5, whatever its own start
        // time is.
        EXPECT_EQ(status.rx_bat, 12.5 + s_split_second);
        const auto channels = project.m_channels->getByStatus(id);
        // A wrong count ends this helper but not the test, which goes on with the next piece.
        ASSERT_EQ(channels.size(), 3u);
        const auto data = project.getDataTable(id);
        const auto overload = project.getOverloadTable(id);
        EXPECT_EQ(data->getOrigFile(), "survey.bin");
        std::vector<bool> pps;
        data->getPPS(pps);
        EXPECT_EQ(pps, slice(ppsOf(s_split_samples), first, count));
        for (const std::uint64_t index : {0, 2, 5}) {
            // The gains are 2, 4 and 7 for channels 0, 2 and 5, so swapped channels would be
            // noticed.
            EXPECT_EQ(project.m_channels->getChannel(channels.at(index)).gain, 2.0 + index);
            std::vector<double> samples;
            data->getChannel(index, samples);
            EXPECT_EQ(bitsOf(samples),
                      slice(samplesOf(s_split_second, index, s_split_samples), first, count));
            std::vector<bool> flags;
            overload->getChannel(index, flags);
            EXPECT_EQ(flags, slice(flagsOf(s_split_second, index, s_split_samples), first, count));
        }
    }

    SplitFiles m_files;
};

TEST_P(SplitStartTest, PiecesHoldTheSlicesOfTheStart) {
    const SplitCase& split = GetParam();
    SurveyProbe& project = m_files.project();
    const std::set<std::uint64_t> before = project.listStatus();
    std::map<HighPrecisionTime, bool> cuts;
    for (const auto& [ms, keep] : split.cuts)
        cuts[msAfterStart(ms)] = keep;

    EXPECT_TRUE(project.splitStart(m_files.start(), cuts));

    std::set<std::uint64_t> added = project.listStatus();
    // This comes before the old ids are taken out of the set: they include the split start, so its
    // id would vanish from the set even if the start were still stored.
    EXPECT_FALSE(added.contains(m_files.start()));
    EXPECT_FALSE(project.m_timeseries.exists(std::to_string(m_files.start())));
    for (const std::uint64_t channel : m_files.channels())
        EXPECT_FALSE(project.listChannels(false).contains(channel));
    for (const std::uint64_t id : before)
        added.erase(id);
    // Must hold before the loop below, which advances piece once per new id and would otherwise
    // run past the end of split.pieces.
    ASSERT_EQ(added.size(), split.pieces.size());
    std::uint64_t startIndex = 4;
    auto piece = split.pieces.begin();
    // The set yields the ids in ascending order, so later pieces must have higher ids. For
    // ThreePieces the start indices run 4, 5, 6.
    for (const std::uint64_t id : added) {
        expectPiece(id, startIndex++, piece->first, piece->second);
        ++piece;
    }
    EXPECT_NO_THROW(project.checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Cuts, SplitStartTest, testing::ValuesIn(s_splits),
                         [](const auto& info) { return info.param.name; });

// What the tests of a split that changes nothing compare.
struct StartState {
    std::set<std::uint64_t> statuses;
    std::set<std::uint64_t> channels;
    std::set<std::uint64_t> timeSeries;
    std::vector<std::uint64_t> samples;

    // Compares member by member, so a member added to the struct is compared without further code.
    bool operator==(const StartState&) const = default;
};

// The start must still be stored and have a channel 2, as the one from SplitFiles does.
StartState stateOf(SurveyProbe& project, std::uint64_t start) {
    std::vector<double> samples;
    project.getDataTable(start)->getChannel(2, samples);
    return {project.listStatus(), project.listChannels(false), project.m_timeseries_ids,
            bitsOf(samples)};
}

// This refusal is a return value of false, unlike cuts out of range, which throw.
TEST(SplitStartRefusalTest, AStartWhoseChannelHasAResultIsNotSplit) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    const std::uint64_t start = files.survey().statuses[1];
    const std::set<std::uint64_t> statuses = project.listStatus();
    EXPECT_FALSE(project.splitStart(start, {{HighPrecisionTime(s_epoch + 100, 0), true}}));
    EXPECT_EQ(project.listStatus(), statuses);
    EXPECT_TRUE(project.m_timeseries_ids.contains(start));
}

struct RefusedSplit {
    std::string name;
    std::map<std::int64_t, bool> cuts;
    std::string message;
};

// A cut at 8 ms, the end of the samples, is accepted above; 9 ms lies one sample beyond it. The
// messages are those of planSplit.
const std::vector<RefusedSplit> s_refused_splits{
    {"PastTheEnd", {{0, true}, {9, true}}, "cannot split past the end of the file"},
    {"KeptBeforeTheStart", {{-1, true}, {4, true}}, "cannot split before the start of the file"},
};

class RefusedSplitTest : public testing::TestWithParam<RefusedSplit> {};

TEST_P(RefusedSplitTest, ChangesNothing) {
    SplitFiles files;
    SurveyProbe& project = files.project();
    const StartState before = stateOf(project, files.start());
    std::map<HighPrecisionTime, bool> cuts;
    for (const auto& [ms, keep] : GetParam().cuts)
        cuts[msAfterStart(ms)] = keep;
    expectMessage<std::out_of_range>([&] { project.splitStart(files.start(), cuts); },
                                     GetParam().message);
    EXPECT_EQ(stateOf(project, files.start()), before);
}

INSTANTIATE_TEST_SUITE_P(Cuts, RefusedSplitTest, testing::ValuesIn(s_refused_splits),
                         [](const auto& info) { return info.param.name; });

// The second piece cannot get its time series: a dataset already holds the
// name of its group.
TEST(SplitStartFailureTest, TakesBackThePiecesWritten) {
    SplitFiles files;
    SurveyProbe& project = files.project();
    const StartState before = stateOf(project, files.start());
    // The test relies on new starts taking the ids after the highest one: the two pieces get
    // nextStatus and nextStatus + 1. Blocking the second name makes the split fail after its first
    // piece, so there is something to take back.
    const std::uint64_t nextStatus = *project.listStatus().rbegin() + 1;
    const std::string blocked = std::to_string(nextStatus + 1);
    project.m_timeseries.link(project.getDataTable(files.start())->dataSet(), blocked);

    EXPECT_ANY_THROW(
        project.splitStart(files.start(), {{msAfterStart(0), true}, {msAfterStart(4), true}}));

    EXPECT_EQ(stateOf(project, files.start()), before);
    EXPECT_FALSE(project.m_timeseries.exists(std::to_string(nextStatus)));
    // The blocking link is the test's own and has to go before the integrity check, which is about
    // what the split left.
    project.m_timeseries.unlink(blocked);
    EXPECT_NO_THROW(project.checkIntegrity());
}

// Pieces without samples or results are records that nothing needs: the
// erasing that ends the split removes them with the start.
TEST(SplitStartWithoutTimeSeriesTest, LeavesNoStartBehind) {
    SurveyFiles files;
    SurveyProbe& project = files.project();
    const std::uint64_t device = files.survey().devices[1];
    std::uint64_t start = 0;
    addStart(project, {device, 1, 500, 6, {1, 2}, false}, addElectrodes(project, device), start);
    // Taken from the survey, since listStatus by now includes the added start.
    const std::set<std::uint64_t> others(std::begin(files.survey().statuses),
                                         std::end(files.survey().statuses));
    const std::set<std::uint64_t> timeSeries = project.m_timeseries_ids;

    // The second cut is 3,000,000 ns, or 3 ms, after the first. The split reports true although
    // neither piece remains.
    EXPECT_TRUE(project.splitStart(start, {{HighPrecisionTime(s_epoch + 500, 0), true},
                                           {HighPrecisionTime(s_epoch + 500, 3'000'000), true}}));

    EXPECT_EQ(project.listStatus(), others);
    EXPECT_EQ(project.m_timeseries_ids, timeSeries);
    EXPECT_NO_THROW(project.checkIntegrity());
}

TEST(StatusToDeviceTest, MapsEveryStartToItsDevice) {
    SurveyFiles files;
    const Survey& survey = files.survey();
    // The first device has two starts and the second has one, so a shared device is covered as
    // well.
    const std::map<std::uint64_t, std::uint64_t> expected{{survey.statuses[0], survey.devices[0]},
                                                          {survey.statuses[1], survey.devices[0]},
                                                          {survey.statuses[2], survey.devices[1]}};
    EXPECT_EQ(files.project().statusToDevice(), expected);
}

} // namespace
