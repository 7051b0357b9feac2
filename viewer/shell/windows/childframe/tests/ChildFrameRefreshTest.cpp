/*
 * Checks what a child frame passes on to its panes and its document when it is filled, refreshed
 * or closed. A test calls the frame and then compares the recorded pane calls, the errors in the
 * journal or the values kept by the document. The fixture empties the calls and the journal after
 * creating the frame, so what a test finds there was caused by the test. The parameterized suites
 * make one pane call fail to show which of the other steps still run.
 */
#include "commonkit/tests/JournalCapture.h"
#include "viewer/shell/windows/childframe/ChildFrameLayoutStore.h"
#include "viewer/shell/windows/childframe/tests/ChildFrameTestKit.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A created frame showing a document, its recorded pane calls emptied.
class RefreshTest : public ChildFrameTest {
protected:
    RefreshTest() {
        frame = makeFrame();
        frame->setDocument(&document);
        // Creating a frame already records "checkWaveBoxes", so the list is emptied only after the
        // frame and its document are in place.
        factory.operations->calls.clear();
        drainJournal();
    }

    Lines calls() const { return factory.operations->calls; }

    // Declared before the frame and so destroyed after it, because the frame is given a pointer to
    // it.
    TestDocument document;
    std::unique_ptr<CChildFrame> frame;
};

TEST_F(RefreshTest, CreationTicksTheIAndVWaveBoxes) {
    // The fixture's own frame was made before the list was emptied, so the one line found comes
    // from this second creation.
    const auto created = makeFrame();

    EXPECT_EQ(factory.operations->calls, Lines{"checkWaveBoxes"});
}

// fillComboBox with one step of the data selector failing.
struct FailingFill {
    const char* name;
    // The recorded call that is to throw, or an empty text for none. A call that fails leaves no
    // line in calls; it shows up in errors instead.
    const char* failingCall;
    Lines calls;
    Lines errors;
};

class FillComboBox : public RefreshTest, public ::testing::WithParamInterface<FailingFill> {};

TEST_P(FillComboBox, EachStepRunsEvenWhenTheOneBeforeFailed) {
    factory.operations->failingCall = GetParam().failingCall;

    // I device, V device, I start, V start, I channel, V channel, result.
    frame->fillComboBox(1, 2, 3, 4, 5, 6, 7);

    EXPECT_EQ(calls(), GetParam().calls);
    // Draining also empties the journal, so it can be compared only once per action.
    EXPECT_EQ(drainJournal(Journal::Severity::error), GetParam().errors);
}

const char* const s_fillI = "fillIComboBox 1 3 5 false";
const char* const s_fillV = "fillVComboBoxes 2 4 6 false";
const char* const s_fillResult = "fillResultComboBox 7";

INSTANTIATE_TEST_SUITE_P(
    ChildFrame, FillComboBox,
    ::testing::Values(
        FailingFill{"NoStepFails", "", {s_fillI, s_fillV, s_fillResult}, {}},
        FailingFill{"ICombosFail",
                    "fillIComboBox",
                    {s_fillV, s_fillResult},
                    {"CChildFrame::fillComboBox : error in fill i combo box : fillIComboBox "
                     "failed\n"}},
        FailingFill{"VCombosFail",
                    "fillVComboBoxes",
                    {s_fillI, s_fillResult},
                    {"CChildFrame::fillComboBox : error in fill v combo box : fillVComboBoxes "
                     "failed\n"}},
        FailingFill{"ResultComboFails",
                    "fillResultComboBox",
                    {s_fillI, s_fillV},
                    {"CChildFrame::fillComboBox : error in fill result combo box : "
                     "fillResultComboBox failed\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefreshTest, FillingHandsTheFlagOnUnchanged) {
    // Here the flag is true, unlike in fillComboBox, so a constant false would be noticed.
    frame->fillIComboBox(1, 2, 3, true);
    frame->fillVComboBox(4, 5, 6, true);
    // The id for no selection has all 64 bits set and is written as 18446744073709551615.
    frame->fillResultComboBox(TestDocument::none);

    EXPECT_EQ(calls(), (Lines{"fillIComboBox 1 2 3 true", "fillVComboBoxes 4 5 6 true",
                              "fillResultComboBox 18446744073709551615"}));
}

TEST_F(RefreshTest, FillingWithoutAnOpenProjectFileChangesNoCombo) {
    document.projectFileOpen = false;

    frame->fillComboBox(1, 2, 3, 4, 5, 6, 7);
    // The single fill is tried as well as the combined one, since each can be called on its own.
    frame->fillIComboBox(1, 2, 3, true);

    EXPECT_EQ(calls(), Lines{});
}

TEST_F(RefreshTest, FillingWithoutADocumentChangesNoCombo) {
    // A frame may lose its document at any time; filling then has to do nothing rather than use
    // the null pointer.
    frame->setDocument(nullptr);

    frame->fillComboBox(1, 2, 3, 4, 5, 6, 7);

    EXPECT_EQ(calls(), Lines{});
}

// updateValues with a selection and possibly a failing step of the value
// pane.
struct ValuesCase {
    const char* name;
    const char* failingCall;
    std::uint64_t iChannel;
    std::uint64_t vChannel;
    Lines calls;
    Lines errors;
    // Whether the document is expected to have received the time. If not, its optional must still
    // be empty.
    bool tMinTaken;
    bool tMaxTaken;
};

class UpdateValues : public RefreshTest, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(UpdateValues, TakesTheEditedWindowOnlyWithASelection) {
    const ValuesCase& expected = GetParam();
    factory.operations->failingCall = expected.failingCall;
    // The two times differ, so swapping T min and T max is noticed, and both are exact in binary,
    // so they can be compared for equality.
    factory.operations->editedTMin = HighPrecisionTime(1.25);
    factory.operations->editedTMax = HighPrecisionTime(8.5);
    document.iChannel = expected.iChannel;
    document.vChannel = expected.vChannel;

    // The order matters: the pane refreshes its rows first, and only then are the edited times
    // read back from it.
    frame->updateValues();

    EXPECT_EQ(calls(), expected.calls);
    EXPECT_EQ(drainJournal(Journal::Severity::error), expected.errors);
    EXPECT_EQ(document.tMin,
              expected.tMinTaken ? std::optional(HighPrecisionTime(1.25)) : std::nullopt);
    EXPECT_EQ(document.tMax,
              expected.tMaxTaken ? std::optional(HighPrecisionTime(8.5)) : std::nullopt);
}

constexpr std::uint64_t none = TestDocument::none;

INSTANTIATE_TEST_SUITE_P(
    ChildFrame, UpdateValues,
    ::testing::Values(
        ValuesCase{"NothingSelected", "", none, none, {"updateValues"}, {}, false, false},
        ValuesCase{"IChannelSelected",
                   "",
                   5,
                   none,
                   {"updateValues", "getEditedTime true", "getEditedTime false"},
                   {},
                   true,
                   true},
        ValuesCase{"VChannelSelected",
                   "",
                   none,
                   6,
                   {"updateValues", "getEditedTime true", "getEditedTime false"},
                   {},
                   true,
                   true},
        ValuesCase{"ValuePaneFails",
                   "updateValues",
                   5,
                   6,
                   {},
                   {"error in update values : updateValues failed\n"},
                   false,
                   false},
        ValuesCase{"TMinUnreadable",
                   "getEditedTime true",
                   5,
                   6,
                   {"updateValues", "getEditedTime false"},
                   {"getEditedTime true failed\n"},
                   false,
                   true},
        ValuesCase{"TMaxUnreadable",
                   "getEditedTime false",
                   5,
                   6,
                   {"updateValues", "getEditedTime true"},
                   {"getEditedTime false failed\n"},
                   true,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefreshTest, UpdateValuesWithoutADocumentRefreshesThePaneOnly) {
    // Without a document there is no selection and nowhere to store the times, so no getEditedTime
    // line may appear.
    frame->setDocument(nullptr);

    frame->updateValues();

    EXPECT_EQ(calls(), Lines{"updateValues"});
}

TEST_F(RefreshTest, ChargeabilityWindowListsRefreshDecayThenRising) {
    frame->updateMViews();

    EXPECT_EQ(calls(),
              (Lines{"updateChargeabilityWindows decay", "updateChargeabilityWindows rising"}));
}

class UpdateChargeabilityViews : public RefreshTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UpdateChargeabilityViews, ColeColeLegendFollowsTheFitSwitchThenBothGraphsReplot) {
    // Set after the frame was created, so the frame has to look at the shared state at each update
    // and not keep an earlier copy.
    frameState.showFitColeCole = GetParam();
    const std::string shown = GetParam() ? "true" : "false";

    frame->updateChargeabilityViews();

    // The legend entries of both graphs are set before either graph is plotted again, so a plot
    // never starts with an old legend setting. Subsets 6 and 7 of a graph follow the switch
    // together.
    EXPECT_EQ(
        calls(),
        (Lines{"setChargeabilityLegend decay 6 " + shown, "setChargeabilityLegend decay 7 " + shown,
               "setChargeabilityLegend rising 6 " + shown,
               "setChargeabilityLegend rising 7 " + shown, "updateChargeabilityGraph decay",
               "updateChargeabilityGraph rising"}));
}

// The names replace the plain numbers that a bool parameter would otherwise get in the test's
// name.
INSTANTIATE_TEST_SUITE_P(ChildFrame, UpdateChargeabilityViews, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "FitShown" : "FitHidden");
                         });

TEST_F(RefreshTest, TimeWindowGoesToTheDocumentAndTheValuePane) {
    frame->setTimeWindow(HighPrecisionTime(1.5), HighPrecisionTime(4.0));

    EXPECT_EQ(document.tMin, HighPrecisionTime(1.5));
    EXPECT_EQ(document.tMax, HighPrecisionTime(4.0));
    // One call carries both times, T min first; 4.0 is written as 4.
    EXPECT_EQ(calls(), Lines{"showTimeWindow 1.5 4"});
}

TEST_F(RefreshTest, TimeWindowWithoutADocumentIsOnlyShown) {
    frame->setDocument(nullptr);

    // The value pane must still show the window although nothing can keep it.
    frame->setTimeWindow(HighPrecisionTime(1.5), HighPrecisionTime(4.0));

    EXPECT_EQ(calls(), Lines{"showTimeWindow 1.5 4"});
}

// Closing the frame with or without a document that may close.
struct CloseCase {
    const char* name;
    bool withDocument;
    // Has no effect in the case without a document, where nobody is asked.
    bool documentMayClose;
    bool closed;
    // How often the document was asked whether it may close: once, or not at all without a
    // document.
    int saveQuestions;
};

class CloseFrame : public RefreshTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseFrame, SavesTheLayoutAndClosesOnlyWhenTheDocumentMay) {
    const CloseCase& expected = GetParam();
    frame->setDocument(expected.withDocument ? &document : nullptr);
    document.mayClose = expected.documentMayClose;
    // A frame that was never shown is not visible anyway, so it must be shown for the check after
    // closing to mean something.
    frame->show();

    // close returns false when the frame refuses to close, and the frame then stays visible.
    EXPECT_EQ(frame->close(), expected.closed);

    EXPECT_EQ(frame->isVisible(), !expected.closed);
    EXPECT_EQ(document.saveQuestions, expected.saveQuestions);
    // Expected in each case, so the layout is saved even when the document keeps the frame open.
    EXPECT_TRUE(ChildFrameLayoutStore::exists(ChildFrameLayoutStore::childFrameSection));
}

INSTANTIATE_TEST_SUITE_P(ChildFrame, CloseFrame,
                         ::testing::Values(CloseCase{"WithoutADocument", false, true, true, 0},
                                           CloseCase{"DocumentMayClose", true, true, true, 1},
                                           CloseCase{"DocumentMustStayOpen", true, false, false,
                                                     1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
