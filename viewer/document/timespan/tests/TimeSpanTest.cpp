#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/detectors/MexicanHatFrontDetector.h"
#include "signalcore/filters/drift/MeanSubtractingFilter.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using surveytests::s_epoch;

// A time in milliseconds after the project's epoch.
HighPrecisionTime at(std::int64_t milliseconds) {
    // at(0) is the epoch itself, the zero that inMilliseconds subtracts again.
    return HighPrecisionTime(s_epoch, 0) + HighPrecisionTime::s_millisecond * milliseconds;
}

// One selected channel: its side, its key in the side's map, and its start
// (first second after the epoch, samples of 1 ms; none without samples).
struct ChannelPlan {
    // Decides both the kind of channel asked of the project and the document map that receives it.
    bool isV = true;
    std::uint64_t key = 0;
    std::int64_t second = 0;
    // At 1 ms a sample, 8 samples from 5 s stop at 5.008 s. With 0 the start is added without a
    // series.
    std::uint64_t nSample = 0;
};

// One selection and the span expected of it; onlyOverlap goes to both time queries.
struct SpanCase {
    std::string name;
    std::vector<ChannelPlan> channels;
    bool onlyOverlap = false;
    std::optional<std::int64_t> firstMs; // nothing: empty
    std::optional<std::int64_t> endMs;
};

// Each channel is the first of a start of its own in one project.
class SpanProject {
public:
    // The electrodes are added through m_project and m_device, so both must stay declared before
    // m_electrodes.
    SpanProject() : m_electrodes(surveytests::addElectrodes(m_project, m_device)) {}

    std::shared_ptr<ProjectBareIV_Channel> addChannel(const ChannelPlan& plan) {
        std::uint64_t statusId = 0;
        // Every call takes the next start index, so channels of one case never share a start.
        const auto ids = surveytests::addStart(m_project,
                                               {.device = m_device,
                                                .startIndex = m_nextStart++,
                                                .second = plan.second,
                                                .nSample = plan.nSample,
                                                .channels = {plan.isV ? 1u : 0u},
                                                .withSeries = plan.nSample != 0},
                                               m_electrodes, statusId);
        // The start was asked for a single channel, hence the first id is the one wanted.
        return m_project.getProjectBareChannel(ids.front());
    }

private:
    // Declared before the project, so that the folder exists when span.h5 is made in it and goes
    // only after the project has been destroyed.
    testsupport::TemporaryDirectory m_folder;
    surveytests::SurveyProbe m_project{(m_folder.path() / "span.h5").string(), false};
    std::uint64_t m_device = m_project.addDevice(17);
    std::vector<std::uint64_t> m_electrodes;
    std::uint64_t m_nextStart = 0;
};

// Turns a null time into nullopt, so that a missing time compares with the expectation like any
// other. The integer division drops whatever is below a millisecond.
std::optional<std::int64_t> inMilliseconds(const std::shared_ptr<const HighPrecisionTime>& time) {
    if (!time) {
        return std::nullopt;
    }
    return (*time - at(0)).toNanoseconds() / 1'000'000;
}

// The context is declared first and so outlives the document made from it. The document starts
// before any channel is selected; the test body fills its maps.
class SelectionTimeSpanTest : public ::testing::TestWithParam<SpanCase> {
protected:
    TestDocumentContext context;
    SpanProject project;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

TEST_P(SelectionTimeSpanTest, GivesTheFirstAndEndTimes) {
    // Assigning by key means that a key repeated on the same side would replace the earlier
    // channel without notice.
    for (const ChannelPlan& plan : GetParam().channels) {
        (plan.isV ? document->vChannels : document->iChannels)[plan.key] = project.addChannel(plan);
    }
    EXPECT_EQ(inMilliseconds(document->getFirstTime(GetParam().onlyOverlap)), GetParam().firstMs);
    EXPECT_EQ(inMilliseconds(document->getEndTime(GetParam().onlyOverlap)), GetParam().endMs);
}

// Without a pair, the span runs from the earliest start with samples: OnlyIChannels starts at 7 s
// and 2 s, giving 2000, and stops at 7003 and 2001, giving 7003. In a pair of 0 to 10 s and 5 to
// 15 s, the full span is 0 to 15000, while the overlap takes the later start and the earlier stop,
// 5000 to 10000. The names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionTimeSpanTest,
    ::testing::Values(
        // Starts at 10 s (stops at 10.002 s) and 5 s (stops at 5.008 s).
        SpanCase{"TwoVChannelsLaterOneStopsLast",
                 {{true, 1, 10, 2}, {true, 2, 5, 8}},
                 false,
                 5000,
                 10002},
        // Starts at 10 s (stops at 10.002 s) and 5 s (stops at 15 s).
        SpanCase{"TwoVChannelsEarlierOneStopsLast",
                 {{true, 1, 10, 2}, {true, 2, 5, 10000}},
                 false,
                 5000,
                 15000},
        SpanCase{"VChannelWithoutSamples", {{true, 1, 30, 0}}, false, std::nullopt, 30000},
        // The end starts from the first channel's stop, samples or not.
        SpanCase{"FirstChannelWithoutSamplesBoundsTheEnd",
                 {{true, 1, 100, 0}, {true, 2, 5, 8}},
                 false,
                 5000,
                 100000},
        SpanCase{"OnlyIChannels", {{false, 1, 7, 3}, {false, 2, 2, 1}}, false, 2000, 7003},
        // I from 0 s to 10 s, V from 5 s to 15 s.
        SpanCase{"PairInFull", {{false, 1, 0, 10000}, {true, 1, 5, 10000}}, false, 0, 15000},
        SpanCase{"PairOverlapOnly", {{false, 1, 0, 10000}, {true, 1, 5, 10000}}, true, 5000, 10000},
        // The pair of the two channels without samples has no answer.
        SpanCase{"PairWithoutAnswerIsIgnored",
                 {{false, 1, 0, 0}, {true, 1, 40, 0}, {true, 2, 20, 5}},
                 false,
                 20000,
                 20005},
        SpanCase{"NoPairAnswers",
                 {{false, 1, 0, 0}, {true, 1, 40, 0}},
                 false,
                 std::nullopt,
                 std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The two queries differ on an empty selection: the first time is a null pointer, the end time an
// exception.
TEST(SelectionTimeSpanEmptyTest, FirstTimeIsEmptyAndEndTimeThrows) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    EXPECT_EQ(document->getFirstTime(false), nullptr);
    try {
        // Called inside a try block because the exception's text is checked too, not only its
        // type.
        document->getEndTime(false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "i and v channels are empty");
    }
}

// Each switch is tried in both states after the document was made, so a value copied at
// construction would fail one of the two rounds.
TEST(DocumentSetupTest, SwitchesAreReadFromTheFramesCurrentSetup) {
    TestDocumentContext context;
    auto document = context.makeDocument();
    context.frame.setup.setAbsRho(true);
    context.frame.setup.setReversePolarity(false);
    context.frame.setup.setApplyCaCbFromI(true);
    EXPECT_TRUE(document->isAbsRho());
    EXPECT_FALSE(document->isReversePolarity());
    EXPECT_TRUE(document->isApplyCaCbFromI());
    context.frame.setup.setAbsRho(false);
    context.frame.setup.setReversePolarity(true);
    context.frame.setup.setApplyCaCbFromI(false);
    EXPECT_FALSE(document->isAbsRho());
    EXPECT_TRUE(document->isReversePolarity());
    EXPECT_FALSE(document->isApplyCaCbFromI());
}

// Here the setup must be filled before makeDocument, since the detector and the extractor are
// checked as the new document holds them.
TEST(DocumentSetupTest, ANewDocumentBuildsItsProcessingObjectsFromTheSetup) {
    TestDocumentContext context;
    context.frame.setup.setFrontDetector(MexicanHatFrontDetector::s_type_name);
    context.frame.setup.setSpExtractor(MeanSubtractingFilter::s_type_name);
    auto document = context.makeDocument();
    EXPECT_EQ(document->frontDetector->getTypeName(), MexicanHatFrontDetector::s_type_name);
    EXPECT_EQ(document->psExtractor->getTypeName(), MeanSubtractingFilter::s_type_name);
}

} // namespace
