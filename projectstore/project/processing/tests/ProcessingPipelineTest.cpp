#include "commonkit/ProgressCallback.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/processing/AssociatiedIV.h"
#include "projectstore/project/processing/ExistingResults.h"
#include "projectstore/project/processing/ProjectProcessing.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/tests/ResultWiring.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace pipelinetests {
struct PipelineTag;
} // namespace pipelinetests

// The members of computed results that the stub computation sets directly.
template <> struct ResultMemberAccess<pipelinetests::PipelineTag> : ResultWiring {
    static std::vector<double>& vStackError(ComputedInjectionResult& result) {
        return result.m_v_stack_error;
    }
};

namespace pipelinetests {
namespace {

using surveytests::SurveyProbe;
using Access = ResultMemberAccess<PipelineTag>;
constexpr std::uint64_t s_none = ResultTable::s_no_i_channel;

// The value that the stub gives the k-th result of a pair as its
// spontaneous potential, so that every stored row names its pair and rank.
double spOf(std::uint64_t vChannel, std::uint64_t iChannel, int k) {
    const std::uint64_t i = iChannel == s_none ? 0 : iChannel;
    return static_cast<double>(vChannel * 1000 + i * 10) + k;
}

// A result that the project stores: IP windows 2, 4, 6, stacks of 8
// samples, `stacks` positive stacks (V, and I when there is one); M and N of the V channel, A and B
// of the I channel when there is one.
std::shared_ptr<ComputedInjectionResult> resultOf(const std::shared_ptr<BareIV_Channel>& v,
                                                  const std::shared_ptr<BareIV_Channel>& i,
                                                  double sp, std::uint64_t stacks = 2) {
    auto result =
        std::make_shared<ComputedInjectionResult>(std::vector<std::uint64_t>{2, 4, 6}, 8, 8);
    Access::setChannels(*result, v, i);
    if (v)
        result->getQuadrupole() =
            i ? Quadrupole(std::as_const(*i).getQuadrupole(), std::as_const(*v).getQuadrupole())
              : std::as_const(*v).getQuadrupole();
    InjectionResult::StackList vStacks;
    for (std::uint64_t k = 0; k < stacks; ++k)
        vStacks.emplace_back(k, StackPhase::Positive);
    Access::setStacks(*result, vStacks, i ? vStacks : InjectionResult::StackList{});
    result->setSpontaneousPotential(sp, 0.5);
    return result;
}

std::uint64_t statusIdOf(const std::shared_ptr<const DeviceStatus>& status) {
    return std::dynamic_pointer_cast<const ProjectDeviceStatus>(status)->getID();
}

// Stands in for SignalCore: `resultsPerChannel` results for each V channel
// (spOf of the pair and rank), with the failures and moves it is told of.
// Touches nothing but the channels of its token.
class StubComputation {
public:
    int resultsPerChannel = 2;
    // Processing this V start throws std::runtime_error "stub failure".
    std::uint64_t failingVStart = 0;
    // This V channel gets a result without V channel, which the project
    // refuses to store.
    std::uint64_t unstorableVChannel = 0;
    // This V channel gets results with more V stack errors than values,
    // which the project cannot lay out in its rows.
    std::uint64_t unpreparableVChannel = 0;
    // Every V start processed with its I channel is moved by this many
    // seconds, and the move is told.
    int shift = 0;
    // Called before each V start is computed, with the V start's status and
    // the I channel it is computed with (s_none alone).
    std::function<void(std::uint64_t vStart, std::uint64_t iChannel)> beforeEach =
        [](std::uint64_t, std::uint64_t) {};

    // Each computation lingers a while, so that another one of the same V
    // start, if the pipeline let it run at once, would meet it.
    bool linger = false;

    // The most computations of one V start that ran at the same time.
    std::size_t mostAtOnce() const {
        std::lock_guard guard(m_mutex);
        return m_most_at_once;
    }

    VStartComputation computation() {
        return {.withI = [this](std::shared_ptr<IV_Channel> i, const Processor::VChannels& v,
                                const Processor::Options&, Processor::OffsetCallback& offsets,
                                ProgressCallback&) { return compute(i, v, &offsets); },
                .alone = [this](const Processor::VChannels& v, const Processor::Options&,
                                ProgressCallback&) { return compute(nullptr, v, nullptr); }};
    }

private:
    Processor::VStartResults compute(const std::shared_ptr<IV_Channel>& i,
                                     const Processor::VChannels& v,
                                     Processor::OffsetCallback* offsets) const {
        const std::shared_ptr<DeviceStatus> start = v.begin()->second->getDeviceStatus();
        const std::uint64_t iId =
            i ? std::dynamic_pointer_cast<ProjectIV_Channel>(i)->getID() : s_none;
        beforeEach(statusIdOf(start), iId);
        const InFlight inFlight(*this, statusIdOf(start));
        if (linger)
            inFlight.waitForCompany();
        if (statusIdOf(start) == failingVStart)
            throw std::runtime_error("stub failure");
        if (shift != 0 && offsets) {
            start->setStartTime(start->getStartTime() + HighPrecisionTime(shift));
            offsets->offsettingStartTime(start, true, shift);
        }
        Processor::VStartResults results;
        for (const auto& [vId, channel] : v) {
            Processor::ResultList& list = results[vId];
            for (int k = 0; k < resultsPerChannel; ++k) {
                auto result =
                    resultOf(vId == unstorableVChannel ? nullptr : channel, i, spOf(vId, iId, k));
                if (vId == unpreparableVChannel)
                    Access::vStackError(*result).push_back(1.0);
                list.push_back(result);
            }
        }
        return results;
    }

    // Counts a computation of a V start while it runs.
    class InFlight {
    public:
        InFlight(const StubComputation& stub, std::uint64_t statusId)
            : m_stub(stub), m_status(statusId) {
            std::lock_guard guard(m_stub.m_mutex);
            const std::size_t count = ++m_stub.m_running[m_status];
            m_stub.m_most_at_once = std::max(m_stub.m_most_at_once, count);
        }
        // Yields a few thousand times, or until another computation of the
        // start runs.
        void waitForCompany() const {
            for (int k = 0; k < 5000; ++k) {
                {
                    std::lock_guard guard(m_stub.m_mutex);
                    if (m_stub.m_running[m_status] > 1)
                        return;
                }
                std::this_thread::yield();
            }
        }
        ~InFlight() {
            std::lock_guard guard(m_stub.m_mutex);
            --m_stub.m_running[m_status];
        }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;

    private:
        const StubComputation& m_stub;
        std::uint64_t m_status;
    };

    mutable std::mutex m_mutex;
    mutable std::map<std::uint64_t, std::size_t> m_running;
    mutable std::size_t m_most_at_once = 0;
};

// Hears everything, from any thread, and cancels as it is told.
class RecordingCallback : public ProjectProcessorProcessCallback {
public:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    // (V start id, applied, seconds).
    using Offset = std::tuple<std::uint64_t, bool, int>;

    // isCancelled answers this, given how many results were heard so far.
    std::function<bool(std::size_t processed)> cancelWhen = [](std::size_t) { return false; };

    void offsettingStartTime(std::shared_ptr<const DeviceStatus> status, bool applied,
                             int seconds) override {
        std::lock_guard guard(m_mutex);
        offsets.emplace_back(statusIdOf(status), applied, seconds);
    }
    void skippedVChannel(std::uint64_t iChannelId, std::uint64_t vChannelId) override {
        std::lock_guard guard(m_mutex);
        skipped.emplace_back(iChannelId, vChannelId);
    }
    void processedVChannel(std::shared_ptr<const InjectionResult> result) override {
        std::lock_guard guard(m_mutex);
        processed.push_back(result->getSpontaneousPotential());
    }
    void errorVChannel(std::uint64_t iChannelId, std::uint64_t vChannelId) override {
        std::lock_guard guard(m_mutex);
        errors.emplace_back(iChannelId, vChannelId);
    }
    void numberOfSteps(std::uint64_t count) override {
        std::lock_guard guard(m_mutex);
        steps.push_back(count);
    }
    bool isCancelled() override {
        std::lock_guard guard(m_mutex);
        const bool cancelled = cancelWhen(processed.size());
        if (cancelled)
            ++cancelAnswers;
        return cancelled;
    }
    ProgressCallback* getProgressCallback() override { return &m_progress; }

    std::vector<Offset> offsets;
    std::vector<Pair> skipped;
    std::vector<double> processed;
    std::vector<Pair> errors;
    std::vector<std::uint64_t> steps;
    std::size_t cancelAnswers = 0;

private:
    std::mutex m_mutex;
    DummyProgressCallback m_progress;
};

// One stored row as the tests compare it.
struct Row {
    std::uint64_t id;
    std::uint64_t vChannel;
    std::uint64_t iChannel;
    double sp;
    bool ignore;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << "{" << row.id << ": V " << row.vChannel << ", I " << row.iChannel << ", Sp " << row.sp
         << (row.ignore ? ", ignored}" : "}");
}

// A row without its id, in the order the write stage should store it.
struct Expected {
    std::uint64_t vChannel;
    std::uint64_t iChannel;
    double sp;
};

// Two I units (17 and 19), each with one start of one I channel, and three V
// units (18, 20, 21), each with one start of two V channels, all recorded at
// the same time: one group of two I channels with three V starts, six
// matches.
class PipelineProject {
public:
    PipelineProject() : m_project(std::make_shared<SurveyProbe>(path(), false)) {
        for (const std::uint64_t serial : {17, 19})
            iStarts.push_back(addStart(serial, {0}));
        for (const std::uint64_t serial : {18, 20, 21})
            vStarts.push_back(addStart(serial, {1, 2}));
    }

    SurveyProbe& project() { return *m_project; }
    const std::shared_ptr<SurveyProbe>& shared() { return m_project; }
    std::string path() const { return (m_folder.path() / "pipeline.h5").string(); }
    void reopen() {
        m_project.reset();
        m_project = std::make_shared<SurveyProbe>(path(), false);
    }

    // A unit's start: its device, status and channel ids.
    struct Start {
        std::uint64_t device;
        std::uint64_t status;
        std::vector<std::uint64_t> channels;
    };
    std::vector<Start> iStarts;
    std::vector<Start> vStarts;

    // The group of the I starts (all of them, or the first only) with every
    // V start; `extraVChannel` joins the first V start's channels.
    AssociatiedIV association(bool bothI = true, std::uint64_t extraVChannel = 0) const {
        const AssociatiedIV::Interval span{HighPrecisionTime(100.0), HighPrecisionTime(110.0)};
        AssociatiedIV::TimedChannelMap i;
        for (std::size_t k = 0; k < (bothI ? iStarts.size() : 1); ++k)
            i[iStarts[k].device][iStarts[k].status] = {
                {iStarts[k].channels.begin(), iStarts[k].channels.end()}, span};
        AssociatiedIV::TimedChannelMap v;
        for (const Start& start : vStarts)
            v[start.device][start.status] = {{start.channels.begin(), start.channels.end()}, span};
        if (extraVChannel != 0)
            v[vStarts[0].device][vStarts[0].status].first.insert(extraVChannel);
        return AssociatiedIV(i, v);
    }

    AssociatiedIV::ChannelMap vMap() const {
        AssociatiedIV::ChannelMap map;
        for (const Start& start : vStarts)
            map[start.device][start.status] = {start.channels.begin(), start.channels.end()};
        return map;
    }

    // Every pair of the matches in the order of the association (I
    // channels, then V starts, then V channels), with `perChannel` results.
    std::vector<Expected> expectedMatches(int perChannel, bool bothI = true) const {
        std::vector<Expected> expected;
        for (std::size_t k = 0; k < (bothI ? iStarts.size() : 1); ++k)
            for (const Start& start : vStarts)
                for (const std::uint64_t v : start.channels)
                    for (int r = 0; r < perChannel; ++r)
                        expected.push_back(
                            {v, iStarts[k].channels[0], spOf(v, iStarts[k].channels[0], r)});
        return expected;
    }

    std::vector<Row> rows() const {
        std::vector<Row> rows;
        for (const std::uint64_t id : m_project->listResults()) {
            const Project_Result_t row = m_project->m_results->getResult(id);
            rows.push_back({id, row.VchanID, row.IchanID, row.Sp, row.ignore});
        }
        return rows;
    }

    // Stores a result of the pair made as the stub makes them.
    std::uint64_t seed(std::uint64_t vChannel, std::uint64_t iChannel, double sp,
                       ResultComputationType type) {
        const auto result =
            resultOf(m_project->getProjectBareChannel(vChannel),
                     iChannel == s_none ? nullptr : m_project->getProjectBareChannel(iChannel), sp);
        result->setComputationType(type);
        return m_project->addResult(result)->getId();
    }

    // A unit with one start of these channel indices (0 is an I channel).
    Start addStart(std::uint64_t serial, const std::vector<std::uint64_t>& indices) {
        Start start{.device = m_project->addDevice(static_cast<std::uint16_t>(serial)),
                    .status = 0,
                    .channels = {}};
        const auto electrodes = surveytests::addElectrodes(*m_project, start.device);
        start.channels = surveytests::addStart(
            *m_project, {.device = start.device, .nSample = 8, .channels = indices}, electrodes,
            start.status);
        return start;
    }

private:
    testsupport::TemporaryDirectory m_folder;
    std::shared_ptr<SurveyProbe> m_project;
};

void expectStoredInOrder(const std::vector<Row>& rows, const std::vector<Expected>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        EXPECT_EQ(rows[k].vChannel, expected[k].vChannel);
        EXPECT_EQ(rows[k].iChannel, expected[k].iChannel);
        EXPECT_EQ(rows[k].sp, expected[k].sp);
        if (k > 0) {
            EXPECT_EQ(rows[k].id, rows[k - 1].id + 1);
        }
    }
}

std::vector<double> spsOf(const std::vector<Expected>& expected) {
    std::vector<double> sps;
    for (const Expected& e : expected)
        sps.push_back(e.sp);
    return sps;
}

// ---------------------------------------------------------------------------
// The order of the write stage does not depend on the number of tokens.

class PipelineMtLevel : public testing::TestWithParam<unsigned> {};

TEST_P(PipelineMtLevel, StoresEveryMatchInTheOrderOfTheAssociation) {
    PipelineProject files;
    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessing::processMatches(files.shared(), files.association(), {}, callback, GetParam(),
                                      stub.computation());

    const std::vector<Expected> expected = files.expectedMatches(2);
    expectStoredInOrder(files.rows(), expected);
    EXPECT_EQ(callback.steps, (std::vector<std::uint64_t>{6}));
    EXPECT_EQ(callback.processed, spsOf(expected));
    EXPECT_TRUE(callback.skipped.empty());
    EXPECT_TRUE(callback.errors.empty());
    EXPECT_TRUE(callback.offsets.empty());
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

TEST_P(PipelineMtLevel, StoresEveryVStartAloneWithoutIChannel) {
    PipelineProject files;
    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessing::processVStartsAlone(files.shared(), files.vMap(), {}, callback, GetParam(),
                                           stub.computation());

    std::vector<Expected> expected;
    for (const auto& start : files.vStarts)
        for (const std::uint64_t v : start.channels)
            for (int k = 0; k < 2; ++k)
                expected.push_back({v, s_none, spOf(v, s_none, k)});
    expectStoredInOrder(files.rows(), expected);
    EXPECT_EQ(callback.steps, (std::vector<std::uint64_t>{6}));
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Levels, PipelineMtLevel, testing::Values(1u, 2u, 10u),
                         [](const auto& info) { return "Mt" + std::to_string(info.param); });

// The rows, ids included, of three runs at different levels are equal.
TEST(PipelineMtLevels, GiveTheSameRowsAndIds) {
    std::vector<std::vector<Row>> runs;
    for (const unsigned level : {1u, 2u, 10u}) {
        PipelineProject files;
        files.seed(files.vStarts[0].channels[0], files.iStarts[0].channels[0], 1.5,
                   ResultComputationType::SoftwareComputed);
        StubComputation stub;
        RecordingCallback callback;
        ProjectProcessorOptions options;
        options.existing = ProjectProcessorOptions::Overwrite;
        ProjectProcessing::processMatches(files.shared(), files.association(), options, callback,
                                          level, stub.computation());
        runs.push_back(files.rows());
    }
    ASSERT_EQ(runs[0].size(), 24u);
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
}

// A V channel that gave no result is reported, and nothing is stored for
// it; an association without matches runs no token.
TEST(PipelineReports, AChannelWithoutResultIsReportedAsAnError) {
    PipelineProject files;
    StubComputation stub;
    stub.resultsPerChannel = 0;
    RecordingCallback callback;
    ProjectProcessing::processMatches(files.shared(), files.association(false), {}, callback, 2,
                                      stub.computation());
    std::vector<RecordingCallback::Pair> errors;
    for (const auto& start : files.vStarts)
        for (const std::uint64_t v : start.channels)
            errors.emplace_back(files.iStarts[0].channels[0], v);
    EXPECT_EQ(callback.errors, errors);
    EXPECT_TRUE(files.rows().empty());
}

TEST(PipelineReports, AnAssociationWithoutMatchesCountsNoStep) {
    PipelineProject files;
    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessing::processMatches(files.shared(), AssociatiedIV(), {}, callback, 4,
                                      stub.computation());
    EXPECT_EQ(callback.steps, (std::vector<std::uint64_t>{0}));
    EXPECT_TRUE(callback.processed.empty());
    EXPECT_TRUE(files.rows().empty());
}

// ---------------------------------------------------------------------------
// What `existing` does with the results stored before.

struct ExistingCase {
    std::string name;
    ProjectProcessorOptions::Existing existing;
    // Whether the pair with a computed (first) and the pair with an
    // interactive (second) stored result are skipped.
    bool skipsComputed;
    bool skipsInteractive;
    // Whether the stored result of each pair is still there.
    bool keepsComputed;
    bool keepsInteractive;
};

class PipelineExisting : public testing::TestWithParam<ExistingCase> {};

TEST_P(PipelineExisting, SkipsKeepsAndReplacesByTheMode) {
    const ExistingCase& c = GetParam();
    PipelineProject files;
    const std::uint64_t i = files.iStarts[0].channels[0];
    const std::uint64_t computedV = files.vStarts[0].channels[0];
    const std::uint64_t interactiveV = files.vStarts[0].channels[1];
    const std::uint64_t computed =
        files.seed(computedV, i, 0.25, ResultComputationType::SoftwareComputed);
    const std::uint64_t interactive =
        files.seed(interactiveV, i, 0.75, ResultComputationType::InteractiveComputed);

    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessorOptions options;
    options.existing = c.existing;
    ProjectProcessing::processMatches(files.shared(), files.association(false), options, callback,
                                      4, stub.computation());

    std::vector<RecordingCallback::Pair> skipped;
    if (c.skipsComputed)
        skipped.emplace_back(i, computedV);
    if (c.skipsInteractive)
        skipped.emplace_back(i, interactiveV);
    EXPECT_EQ(callback.skipped, skipped);
    const std::set<std::uint64_t> stored = files.project().listResults();
    EXPECT_EQ(stored.contains(computed), c.keepsComputed);
    EXPECT_EQ(stored.contains(interactive), c.keepsInteractive);
    // Two new results for each processed pair; the other four pairs of the
    // first I channel are always processed.
    const std::size_t newResults =
        2 * (6 - static_cast<std::size_t>(c.skipsComputed) - c.skipsInteractive);
    EXPECT_EQ(stored.size(), newResults + c.keepsComputed + c.keepsInteractive);
    EXPECT_EQ(files.project().listResultByIVChan(computedV, i).size(),
              (c.skipsComputed ? 0u : 2u) + c.keepsComputed);
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PipelineExisting,
    testing::Values(
        ExistingCase{"SkipComputed", ProjectProcessorOptions::SkipComputed, true, true, true, true},
        ExistingCase{"Append", ProjectProcessorOptions::Append, false, false, true, true},
        ExistingCase{"Overwrite", ProjectProcessorOptions::Overwrite, false, false, false, false},
        ExistingCase{"SkipInteractive", ProjectProcessorOptions::SkipInteractive, false, true,
                     false, true},
        ExistingCase{"SkipNonInteractive", ProjectProcessorOptions::SkipNonInteractive, true, false,
                     true, false}),
    [](const auto& info) { return info.param.name; });

// The orphans' clean-up runs with an erase only: a run that replaces no
// stored result leaves an electrode that no channel uses where it is, one
// that replaces some removes it.
struct CleanUpCase {
    std::string name;
    ProjectProcessorOptions::Existing existing;
    bool seedsResult;
    bool keepsOrphan;
    // Two new results for each of the twelve pairs, with the seeded one
    // when it is kept.
    std::size_t rows;
};

class PipelineCleanUp : public testing::TestWithParam<CleanUpCase> {};

TEST_P(PipelineCleanUp, RunsOnlyWhenTheWriteErasedResults) {
    const CleanUpCase& c = GetParam();
    PipelineProject files;
    if (c.seedsResult)
        files.seed(files.vStarts[0].channels[0], files.iStarts[0].channels[0], 0.25,
                   ResultComputationType::SoftwareComputed);
    const std::uint64_t orphan =
        files.project().addElectrode({.deviceID = files.vStarts[0].device, .raw_num = 99});
    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessorOptions options;
    options.existing = c.existing;
    ProjectProcessing::processMatches(files.shared(), files.association(), options, callback, 2,
                                      stub.computation());
    EXPECT_EQ(files.project().listElectrodes().contains(orphan), c.keepsOrphan);
    EXPECT_EQ(files.rows().size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PipelineCleanUp,
    testing::Values(
        CleanUpCase{"AppendOverNothing", ProjectProcessorOptions::Append, false, true, 24},
        CleanUpCase{"AppendOverAResult", ProjectProcessorOptions::Append, true, true, 25},
        CleanUpCase{"OverwriteOverNothing", ProjectProcessorOptions::Overwrite, false, true, 24},
        CleanUpCase{"OverwriteOverAResult", ProjectProcessorOptions::Overwrite, true, false, 24}),
    [](const auto& info) { return info.param.name; });

// V starts processed alone skip the V channels that have a result without I
// channel, reporting them with the I channel id all ones.
TEST(PipelineExistingAlone, SkipsTheVChannelsWithAResultWithoutIChannel) {
    PipelineProject files;
    const std::uint64_t v = files.vStarts[1].channels[1];
    files.seed(v, s_none, 0.5, ResultComputationType::SoftwareComputed);
    files.seed(files.vStarts[0].channels[0], files.iStarts[0].channels[0], 0.25,
               ResultComputationType::SoftwareComputed);
    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessing::processVStartsAlone(files.shared(), files.vMap(), {}, callback, 1,
                                           stub.computation());
    EXPECT_EQ(callback.skipped, (std::vector<RecordingCallback::Pair>{{s_none, v}}));
    EXPECT_EQ(files.project().listResults().size(), 2u + 10u);
}

// In Overwrite mode the new results are stored before the old ones go, a
// start's results in one call: a result that cannot be stored leaves the
// old ones of every channel of its start in place, those of the channels
// before it included.
struct OverwriteFailureCase {
    std::string name;
    // The V channel of the first V start whose result cannot be stored.
    std::size_t unstorable;
    unsigned mtLevel;
    // Its results have no V channel (std::runtime_error), or stack errors
    // of another length (std::length_error).
    bool unpreparable = false;
};

void PrintTo(const OverwriteFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PipelineOverwriteFailure : public testing::TestWithParam<OverwriteFailureCase> {};

TEST_P(PipelineOverwriteFailure, KeepsTheOldResults) {
    const OverwriteFailureCase& c = GetParam();
    PipelineProject files;
    const std::uint64_t i = files.iStarts[0].channels[0];
    const std::vector<std::uint64_t>& channels = files.vStarts[0].channels;
    const std::uint64_t oldFirst =
        files.seed(channels[0], i, 0.25, ResultComputationType::SoftwareComputed);
    const std::uint64_t oldSecond =
        files.seed(channels[1], i, 0.5, ResultComputationType::SoftwareComputed);
    StubComputation stub;
    (c.unpreparable ? stub.unpreparableVChannel : stub.unstorableVChannel) = channels[c.unstorable];
    RecordingCallback callback;
    ProjectProcessorOptions options;
    options.existing = ProjectProcessorOptions::Overwrite;
    const auto run = [&] {
        ProjectProcessing::processMatches(files.shared(), files.association(), options, callback,
                                          c.mtLevel, stub.computation());
    };
    if (c.unpreparable)
        EXPECT_THROW(run(), std::length_error);
    else
        EXPECT_THROW(run(), std::runtime_error);
    EXPECT_EQ(files.project().listResultByIVChan(channels[0], i),
              (std::set<std::uint64_t>{oldFirst}));
    EXPECT_EQ(files.project().listResultByIVChan(channels[1], i),
              (std::set<std::uint64_t>{oldSecond}));
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(
    Channels, PipelineOverwriteFailure,
    testing::Values(OverwriteFailureCase{"FirstChannelMt1", 0, 1},
                    OverwriteFailureCase{"FirstChannelMt4", 0, 4},
                    OverwriteFailureCase{"SecondChannelMt1", 1, 1},
                    OverwriteFailureCase{"SecondChannelMt4", 1, 4},
                    OverwriteFailureCase{"UnpreparableFirstChannelMt1", 0, 1, true},
                    OverwriteFailureCase{"UnpreparableSecondChannelMt4", 1, 4, true}),
    [](const auto& info) { return info.param.name; });

// A pair of two groups is written twice; in Overwrite mode the second write
// does not ask again to erase what the first one erased.
TEST(PipelineOverwriteTwice, ErasesEachOldResultOnce) {
    PipelineProject files;
    files.iStarts.push_back(files.addStart(22, {0}));
    const auto& [a, b, c] = std::tie(files.iStarts[0], files.iStarts[1], files.iStarts[2]);
    const std::uint64_t v = files.vStarts[0].channels[0];
    files.seed(v, b.channels[0], 0.25, ResultComputationType::SoftwareComputed);
    const auto span = [](double start, double end) {
        return AssociatiedIV::Interval{HighPrecisionTime(start), HighPrecisionTime(end)};
    };
    // A over [0, 10], B over [5, 15], C over [12, 20]: groups {A, B} and
    // {B, C}, with the V start over [0, 20] attached to both.
    AssociatiedIV::TimedChannelMap iMap;
    iMap[a.device][a.status] = {{a.channels[0]}, span(0, 10)};
    iMap[b.device][b.status] = {{b.channels[0]}, span(5, 15)};
    iMap[c.device][c.status] = {{c.channels[0]}, span(12, 20)};
    AssociatiedIV::TimedChannelMap vMap;
    vMap[files.vStarts[0].device][files.vStarts[0].status] = {{v}, span(0, 20)};
    const AssociatiedIV association(iMap, vMap);
    ASSERT_EQ(association.getNmatch(), 4u);

    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessorOptions options;
    options.existing = ProjectProcessorOptions::Overwrite;
    ProjectProcessing::processMatches(files.shared(), association, options, callback, 1,
                                      stub.computation());
    EXPECT_EQ(files.project().listResultByIVChan(v, b.channels[0]).size(), 4u);
    EXPECT_EQ(files.rows().size(), 8u);
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

// ---------------------------------------------------------------------------
// Failures and cancellation.

enum class FailingStage { Input, Process, Write };

struct FailureCase {
    std::string name;
    FailingStage stage;
    unsigned mtLevel;
};

class PipelineFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PipelineFailure, ReachesTheCallerAndLeavesAFileThatPassesTheCheck) {
    const FailureCase& c = GetParam();
    PipelineProject files;
    StubComputation stub;
    std::uint64_t unknownChannel = 0;
    if (c.stage == FailingStage::Input)
        unknownChannel = 999;
    if (c.stage == FailingStage::Process)
        stub.failingVStart = files.vStarts[1].status;
    if (c.stage == FailingStage::Write)
        stub.unstorableVChannel = files.vStarts[1].channels[0];
    RecordingCallback callback;
    std::string message;
    bool outOfRange = false;
    try {
        ProjectProcessing::processMatches(files.shared(), files.association(true, unknownChannel),
                                          {}, callback, c.mtLevel, stub.computation());
    } catch (const std::exception& e) {
        message = e.what();
        outOfRange = dynamic_cast<const std::out_of_range*>(&e) != nullptr;
    }
    switch (c.stage) {
    case FailingStage::Input:
        EXPECT_TRUE(outOfRange) << message;
        break;
    case FailingStage::Process:
        EXPECT_EQ(message, "stub failure");
        break;
    case FailingStage::Write:
        EXPECT_EQ(message, "cannot store a result not associated with stored channel");
        break;
    }
    EXPECT_LT(files.rows().size(), 24u);
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

INSTANTIATE_TEST_SUITE_P(Stages, PipelineFailure,
                         testing::Values(FailureCase{"InputSerial", FailingStage::Input, 1},
                                         FailureCase{"InputPipeline", FailingStage::Input, 4},
                                         FailureCase{"ProcessSerial", FailingStage::Process, 1},
                                         FailureCase{"ProcessPipeline", FailingStage::Process, 4},
                                         FailureCase{"WriteSerial", FailingStage::Write, 1},
                                         FailureCase{"WritePipeline", FailingStage::Write, 4}),
                         [](const auto& info) { return info.param.name; });

// The serial runs look at the cancellation between two V starts: after the
// first one's results, nothing more is processed.
TEST(PipelineCancellation, SerialRunsStopAfterTheTokenInHand) {
    PipelineProject files;
    StubComputation stub;
    RecordingCallback callback;
    callback.cancelWhen = [](std::size_t processed) { return processed > 0; };
    ProjectProcessing::processMatches(files.shared(), files.association(), {}, callback, 1,
                                      stub.computation());
    std::vector<Expected> expected = files.expectedMatches(2);
    expected.resize(4);
    expectStoredInOrder(files.rows(), expected);
    EXPECT_NO_THROW(files.project().checkIntegrity());

    PipelineProject alone;
    RecordingCallback aloneCallback;
    aloneCallback.cancelWhen = [](std::size_t processed) { return processed > 0; };
    ProjectProcessing::processVStartsAlone(alone.shared(), alone.vMap(), {}, aloneCallback, 1,
                                           stub.computation());
    EXPECT_EQ(alone.rows().size(), 4u);
}

// A pipeline cancelled while its first token is being processed feeds no
// more tokens: what it stored is at most that token's results, in order.
TEST(PipelineCancellation, APipelineCancelledWithATokenInFlightStops) {
    PipelineProject files;
    std::mutex mutex;
    std::condition_variable changed;
    bool firstInFlight = false;
    std::size_t cancelAnswers = 0;
    StubComputation stub;
    // The first match in input order waits until the cancellation was asked
    // twice, so that the run was surely cancelled while it was in flight.
    // Later matches may be computed before it, but none is written before it.
    stub.beforeEach = [&](std::uint64_t vStart, std::uint64_t iChannel) {
        if (vStart != files.vStarts[0].status || iChannel != files.iStarts[0].channels[0])
            return;
        std::unique_lock guard(mutex);
        firstInFlight = true;
        changed.wait(guard, [&] { return cancelAnswers >= 2; });
    };
    RecordingCallback callback;
    callback.cancelWhen = [&](std::size_t) {
        std::lock_guard guard(mutex);
        if (!firstInFlight)
            return false;
        ++cancelAnswers;
        changed.notify_all();
        return true;
    };
    ProjectProcessing::processMatches(files.shared(), files.association(), {}, callback, 4,
                                      stub.computation());
    const std::vector<Row> rows = files.rows();
    EXPECT_LE(rows.size(), 4u);
    std::vector<Expected> expected = files.expectedMatches(2);
    expected.resize(rows.size());
    expectStoredInOrder(rows, expected);
    EXPECT_NO_THROW(files.project().checkIntegrity());
}

// ---------------------------------------------------------------------------
// Moved start times and the best result.

class PipelineShift : public testing::TestWithParam<bool> {};

TEST_P(PipelineShift, IsToldAndSavedOnlyWhenAsked) {
    const bool save = GetParam();
    PipelineProject files;
    const std::int64_t before =
        files.project().m_statuses->getStatus(files.vStarts[0].status).start_time_s;
    StubComputation stub;
    stub.shift = 2;
    RecordingCallback callback;
    ProjectProcessorOptions options;
    options.saveStartTimeOffsets = save;
    ProjectProcessing::processMatches(files.shared(), files.association(false), options, callback,
                                      1, stub.computation());
    std::vector<RecordingCallback::Offset> offsets;
    for (const auto& start : files.vStarts)
        offsets.emplace_back(start.status, true, 2);
    EXPECT_EQ(callback.offsets, offsets);
    files.reopen();
    EXPECT_EQ(files.project().m_statuses->getStatus(files.vStarts[0].status).start_time_s,
              before + (save ? 2 : 0));
}

INSTANTIATE_TEST_SUITE_P(Saving, PipelineShift, testing::Bool(),
                         [](const auto& info) { return info.param ? "Saved" : "NotSaved"; });

// The two tokens of one V start (one per I channel) are never computed at
// once, as the computation may move that start's time.
TEST(PipelineShift, TokensOfOneVStartAreComputedOneAtATime) {
    PipelineProject files;
    StubComputation stub;
    stub.shift = 2;
    stub.linger = true;
    RecordingCallback callback;
    ProjectProcessing::processMatches(files.shared(), files.association(), {}, callback, 10,
                                      stub.computation());
    EXPECT_EQ(stub.mostAtOnce(), 1u);
    EXPECT_EQ(callback.offsets.size(), 6u);
    EXPECT_EQ(files.rows().size(), 24u);
}

struct BestCase {
    std::string name;
    std::vector<std::uint64_t> stacks;
    std::vector<bool> ignored;
};

class KeepBestResult : public testing::TestWithParam<BestCase> {};

TEST_P(KeepBestResult, LeavesOnlyTheMostStackedResultNotIgnored) {
    Processor::VStartResults results;
    for (const std::uint64_t stacks : GetParam().stacks) {
        auto result = resultOf(nullptr, nullptr, 0.0, stacks);
        result->setIgnore(false);
        results[7].push_back(result);
    }
    ExistingResults::keepBestResultOnly(results);
    std::vector<bool> ignored;
    for (const auto& result : results[7])
        ignored.push_back(result->getIgnore());
    EXPECT_EQ(ignored, GetParam().ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, KeepBestResult,
    testing::Values(BestCase{"FirstOfTheEqualBestWins", {5, 9, 9}, {true, false, true}},
                    BestCase{"NoStacksNeverWins", {0, 0}, {true, true}},
                    BestCase{"OnlyOneWithStacks", {0, 3}, {true, false}},
                    BestCase{"ASingleResult", {4}, {false}}),
    [](const auto& info) { return info.param.name; });

// Through the pipeline: the stored rows carry the flags.
TEST(KeepBestResultStored, StoresTheIgnoreFlags) {
    PipelineProject files;
    StubComputation stub;
    RecordingCallback callback;
    ProjectProcessorOptions options;
    options.keepBestResultOnly = true;
    ProjectProcessing::processMatches(files.shared(), files.association(false), options, callback,
                                      2, stub.computation());
    const std::vector<Row> rows = files.rows();
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(rows[k].ignore, k % 2 == 1) << "row " << k;
}

} // namespace
} // namespace pipelinetests
