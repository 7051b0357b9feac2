/*
 * Drives a ProgressCallbackFile that wraps a spy bar and records its two hooks in a list of
 * strings. The tests read results from two places: the spy's recorded calls show what reached the
 * bar, and the hook list shows what the estimate was told. Bar operations pass through unchanged,
 * text ids are turned into English text first, and the cancel flag is kept by the wrapper itself.
 */
#include "batch/core/callbacks/ProgressCallbackFile.h"

#include "projectstore/project/processing/ProjectProcessor.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/IV_SynchronizedStart.h"
#include "testsupport/ProgressSpy.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// A spy whose bar stands at position 3 of 10.
class BarSpy : public testsupport::ProgressSpy {
public:
    int GetPos() const override { return 3; }
    int GetMax() const override { return 10; }
};

class ProgressCallbackFileTest : public testing::Test {
protected:
    BarSpy m_bar;
    std::vector<std::string> m_hooks;
    // Declared last because it works on m_bar and its hooks write to m_hooks; members are built in
    // this order and destroyed in reverse.
    ProgressCallbackFile m_progress{m_bar,
                                    AppLanguage::English,
                                    {[this] { m_hooks.push_back("rangeChanged"); },
                                     [this](int position, int maximum) {
                                         m_hooks.push_back("stepped(" + std::to_string(position) +
                                                           "," + std::to_string(maximum) + ")");
                                     }}};
};

// Narrows the 64-bit id constants to the unsigned int that the tests hand to SetBarText.
unsigned int idOf(std::uint64_t textId) {
    return static_cast<unsigned int>(textId);
}

// The name becomes the suffix of the generated test name, so it must be unique and hold only
// letters, digits or underscores.
struct TextCase {
    const char* name;
    std::uint64_t textId;
    std::string shown;
};

class ProgressTextTest : public ProgressCallbackFileTest,
                         public testing::WithParamInterface<TextCase> {};

TEST_P(ProgressTextTest, ShowsTheTextOfTheIdOrBlanksTheBar) {
    m_progress.SetBarText(idOf(GetParam().textId));
    // The two extra arguments must not change the text: both calls are expected to leave the same
    // entry in the spy.
    m_progress.SetBarText(idOf(GetParam().textId), "{}", "{0} {1}");
    const std::string call = "SetBarText(" + GetParam().shown + ")";
    EXPECT_EQ(m_bar.calls(), (std::vector<std::string>{call, call}));
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ProgressTextTest,
    testing::Values(
        TextCase{"ReadingFilePages", IV_File_Reader::s_reading_file_page_text_id,
                 "Reading file pages"},
        TextCase{"ProcessingStacks", IV_SynchronizedInjection::s_prossessing_stacks_text_id,
                 "Processing stacks"},
        TextCase{"FittingColeCole", IV_SynchronizedInjection::s_fitting_colecole_text_id,
                 "Fitting cole-cole"},
        TextCase{"CheckingOverlap", ProjectProcessor::s_checking_overlap_text_id,
                 "Checking overlap"},
        TextCase{"ProcessingData", ProjectProcessor::s_processing_data_text_id, "Processing data"},
        TextCase{"IdOfAnotherProducer", IV_SynchronizedStart::s_prossessing_stacks_text_id, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressCallbackFileTest, ForwardsEveryBarOperation) {
    m_progress.SetRange(0, 10, 1);
    m_progress.SetPos(4);
    m_progress.SetBarText("free text");
    m_progress.SetMarquee(true);
    m_progress.Step();
    EXPECT_EQ(m_bar.calls(),
              (std::vector<std::string>{"SetRange(0,10,1)", "SetPos(4)", "SetBarText(free text)",
                                        "SetMarquee(on)", "Step"}));
    // 3, not the 4 just set: the spy answers with constants, which shows that the wrapper asks the
    // bar.
    EXPECT_EQ(m_progress.GetPos(), 3);
    EXPECT_EQ(m_progress.GetMax(), 10);
}

TEST_F(ProgressCallbackFileTest, EstimateHearsOfRangesAndOfStepsOutsideMarquee) {
    m_progress.SetRange(0, 10, 1);
    m_progress.Step();
    m_progress.SetRange(5, 2, 1); // marquee
    m_progress.Step();
    m_progress.SetRange(0, 10, 1);
    m_progress.SetMarquee(true);
    m_progress.Step();
    m_progress.SetMarquee(false);
    m_progress.Step();
    // Three SetRange calls give three "rangeChanged", but of the four steps only the first and the
    // last are reported. Switching marquee off is enough to resume reports, without a new range.
    EXPECT_EQ(m_hooks, (std::vector<std::string>{"rangeChanged", "stepped(3,10)", "rangeChanged",
                                                 "rangeChanged", "stepped(3,10)"}));
}

TEST_F(ProgressCallbackFileTest, CancelIsTheRunsOwnAndStays) {
    EXPECT_FALSE(m_progress.IsCancelled());
    m_progress.cancel();
    EXPECT_TRUE(m_progress.IsCancelled());
    // Read twice, since a read must not clear the flag.
    EXPECT_TRUE(m_progress.IsCancelled());
    EXPECT_EQ(m_bar.count("IsCancelled"), 0);
}

} // namespace
