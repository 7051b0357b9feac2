#include "viewer/document/ViewHints.h"
#include "viewer/panes/core/selector/tests/SelectorProject.h"

#include <algorithm>

namespace selectorproject {
namespace {

class SelectorCascadeTest : public SelectorTest {
protected:
    // Looks at one kind of hint, so a test can demand exactly one of it whatever else was sent.
    // The cast makes the signed result comparable with unsigned literals such as 1u.
    std::size_t count(std::int64_t hint) {
        return static_cast<std::size_t>(std::count(hints().begin(), hints().end(), hint));
    }
    // The I start of device A that begins at T0; it overlaps the first V
    // start of A and the second of C.
    std::uint64_t iStartAtT0() { return starts(s_iA)[1]; }
};

TEST_F(SelectorCascadeTest, MatchFilterShowsOnlyOverlappingVDevices) {
    context.frame.showOnlyVMatchI = true;
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(none, none, none, false);
    // B is missing because it starts at T0 + 1000 s. C and A both have a start at T0 and stay, in
    // name order: 00004-00040 before 00004-00078.
    EXPECT_EQ(texts(model.vRows()[0].device), (std::vector<std::string>{s_vC, s_vA}));
    model.fillVComboBoxes(device(s_vA), none, none, false);
    EXPECT_EQ(ids(model.vRows()[0].start), (std::vector<std::uint64_t>{starts(s_vA)[0]}));
}

TEST_F(SelectorCascadeTest, ChoosingAnIDeviceUnderTheFilterRefillsTheVDevices) {
    context.frame.showOnlyVMatchI = true;
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(none, none, none, false);
    model.chooseItem(false, 0, SelectorColumn::device, 0); // device B
    EXPECT_EQ(document->currentIDevice, device(s_iB));
    EXPECT_EQ(texts(model.vRows()[0].device), (std::vector<std::string>{s_vB}));
    EXPECT_EQ(document->currentVDevice, device(s_vB));
}

TEST_F(SelectorCascadeTest, NoOverlappingVDeviceLeavesTheVSelectionNone) {
    context.frame.showOnlyVMatchI = true;
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(none, none, none, false);
    document->currentIStart = starts(s_vA)[0]; // a start of no I group
    model.fillVComboBoxes(none, none, none, false);
    EXPECT_TRUE(model.vRows()[0].device.items.empty());
    // The first V fill had set these ids. They must be cleared with the list, or the document
    // would point at data that the row no longer shows.
    EXPECT_EQ(document->currentVDevice, none);
    EXPECT_EQ(document->currentVStart, none);
    EXPECT_EQ(document->currentVChannel, none);
}

TEST_F(SelectorCascadeTest, AHiddenVStartIsShownForThatFillWithoutChangingTheSwitch) {
    // The switch goes through setSwitch here because the test also reads it back from the
    // preferences.
    context.frame.setSwitch(&FrameState::showOnlyVMatchI, true);
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[1], none, false);
    EXPECT_EQ(ids(model.vRows()[0].start), starts(s_vA));
    EXPECT_EQ(document->currentVStart, starts(s_vA)[1]);
    EXPECT_TRUE(context.frame.showOnlyVMatchI);
    EXPECT_TRUE(FrameState::readFromPreferences().showOnlyVMatchI);
    // With no start asked for, the same device is filtered again, which proves that the exception
    // did not outlive its fill.
    model.fillVComboBoxes(device(s_vA), none, none, false);
    EXPECT_EQ(ids(model.vRows()[0].start), (std::vector<std::uint64_t>{starts(s_vA)[0]}));
}

TEST_F(SelectorCascadeTest, VChannelOfRow0RefillsTheResultsAndOtherRowsSendASelectionHint) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    model.OnAddVRow();
    hints().clear();
    // Index 1 is the second channel, as the list follows ascending ids. Row 0 sets the document's
    // current V channel, so the result list must move to the first stored result of the new pair.
    model.chooseItem(true, 0, SelectorColumn::channel, 1);
    EXPECT_EQ(document->currentVChannel, channels(starts(s_vA)[0])[1]);
    EXPECT_EQ(model.resultList().currentId(),
              *project()
                   .listResultByIVChan(document->currentVChannel, document->currentIChannel)
                   .begin());
    hints().clear();
    // Row 1 is not the current V selection. Its choice has to reach the set of shown V channels
    // and cause a single selection hint.
    model.chooseItem(true, 1, SelectorColumn::channel, 2);
    EXPECT_EQ(count(ViewHint::selectionChanged), 1u);
    EXPECT_EQ(document->vChannels.count(model.vRows()[1].channel.currentId()), 1u);
}

// A V channel of row 0 whose pair has a stored result: the result list is
// refilled, and the views are told of the new selection once.
TEST_F(SelectorCascadeTest, ChoosingTheVChannelOfRow0TellsTheViewsOnce) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    model.fillResultComboBox(none, true);
    hints().clear();
    model.chooseItem(true, 0, SelectorColumn::channel, 1);
    ASSERT_FALSE(
        project().listResultByIVChan(document->currentVChannel, document->currentIChannel).empty());
    EXPECT_EQ(count(ViewHint::selectionChanged), 1u);
    // Nothing may follow the selection hint, so refilling the results must not send another hint
    // after it.
    EXPECT_EQ(hints().back(), ViewHint::selectionChanged);
}

// "+" adds a row that shows another recording: the current V recording and
// its result stay, so the result panes keep showing them.
TEST_F(SelectorCascadeTest, AddingARowKeepsTheCurrentVRecordingAndItsResult) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    model.fillResultComboBox(none, false);
    const std::uint64_t vChannel = document->currentVChannel;
    const std::uint64_t result = document->currentResult;
    // Without these two guards the later comparisons would also pass if both ids were none from
    // the start.
    ASSERT_NE(vChannel, none);
    ASSERT_NE(result, none);
    model.OnAddVRow();
    ASSERT_EQ(model.vRows().size(), 2u);
    // The new row takes the first device by name, C, while row 0 stays on A. Because they differ,
    // the checks below would notice if row 1 took over the current selection.
    EXPECT_EQ(model.vRows()[1].device.currentId(), device(s_vC));
    EXPECT_EQ(document->currentVDevice, device(s_vA));
    EXPECT_EQ(document->currentVStart, starts(s_vA)[0]);
    EXPECT_EQ(document->currentVChannel, vChannel);
    EXPECT_EQ(document->currentResult, result);
    EXPECT_EQ(model.resultList().currentId(), result);
    EXPECT_EQ(document->vChannels.count(model.vRows()[1].channel.currentId()), 1u);
}

TEST_F(SelectorCascadeTest, RemovingRows) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    hints().clear();
    // With a single row the command changes nothing, since row 0 has to remain.
    model.OnRemoveVRow();
    EXPECT_EQ(model.vRows().size(), 1u);
    EXPECT_FALSE(model.removeRowEnabled());
    model.OnAddVRow();
    EXPECT_TRUE(model.removeRowEnabled());
    // Row 1 now shows the same channel as row 0. Removing it must leave that id in vChannels,
    // because row 0 still shows it, and no change means no hint.
    model.fillVComboBox(1, device(s_vA), starts(s_vA)[0], document->currentVChannel, false);
    const auto kept = document->vChannels;
    hints().clear();
    model.OnRemoveVRow();
    EXPECT_EQ(model.vRows().size(), 1u);
    EXPECT_EQ(document->vChannels, kept);
    EXPECT_TRUE(hints().empty());
}

TEST_F(SelectorCascadeTest, RemovingARowOfAnotherChannelDropsIt) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    model.OnAddVRow();
    // This channel is shown by row 1 alone, so here the removal does have to take its id out of
    // vChannels.
    model.fillVComboBox(1, device(s_vC), starts(s_vC)[1], none, false);
    const std::uint64_t other = model.vRows()[1].channel.currentId();
    ASSERT_EQ(document->vChannels.count(other), 1u);
    hints().clear();
    model.OnRemoveVRow();
    EXPECT_EQ(document->vChannels.count(other), 0u);
    // Comparing the whole list demands one selection hint and no other kind.
    EXPECT_EQ(hints(), (std::vector<std::int64_t>{ViewHint::selectionChanged}));
}

TEST_F(SelectorCascadeTest, DifferentGmtOffsetsAskOnceAndTellTheViewsOnce) {
    gmt.answers = {GmtKept::i};
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    model.OnAddVRow();
    model.OnAddVRow();
    gmt.asked = 0;
    gmt.answers = {GmtKept::i, GmtKept::i, GmtKept::i};
    hints().clear();
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    EXPECT_EQ(gmt.asked, 3);
    EXPECT_EQ(document->displayGmtOffset, 0);
    // Three questions still end in one announcement of the display offset for the whole fill.
    EXPECT_EQ(count(ViewHint::displayGmtChanged), 1u);
}

TEST_F(SelectorCascadeTest, EqualGmtOffsetsAskNothing) {
    // Both devices of survey B are at GMT +0, so there is no conflict to ask about.
    model.fillIComboBox(device(s_iB), none, none, false);
    model.fillVComboBoxes(device(s_vB), none, none, false);
    EXPECT_EQ(gmt.asked, 0);
    EXPECT_EQ(document->displayGmtOffset, 0);
}

TEST_F(SelectorCascadeTest, ClosingTheGmtDialogKeepsTheVOffset) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    // No answer is queued, so the chooser reports closed. The V offset of 3600 s (GMT +1 h) stays,
    // and a message says so.
    model.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
    EXPECT_EQ(gmt.asked, 1);
    EXPECT_EQ(document->displayGmtOffset, 3600);
    EXPECT_EQ(context.prompt.messages(), (std::vector<std::string>{"V GMT was kept"}));
}

TEST_F(SelectorCascadeTest, UncheckingIWaveClearsTheISide) {
    model.fillIComboBox(device(s_iA), iStartAtT0(), none, false);
    hints().clear();
    model.OnIWave(false);
    EXPECT_EQ(document->currentIDevice, none);
    EXPECT_EQ(document->currentIChannel, none);
    EXPECT_TRUE(document->iChannels.empty());
    EXPECT_FALSE(model.iRow().device.enabled);
    EXPECT_EQ(hints().back(), ViewHint::iWaveToggled);
    // Checking the box again starts from the first device by name, B; the earlier choice of A is
    // not restored.
    model.OnIWave(true);
    EXPECT_EQ(document->currentIDevice, device(s_iB));
}

// One deletion: the list it starts from, the answer given and the question expected. The name
// becomes the test's suffix, so it must be unique and consist of letters, digits or underscores.
struct DeleteCase {
    std::string name;
    SelectorColumn column;
    bool answer;
    std::string question;
};

class SelectorDeleteTest : public SelectorTest, public testing::WithParamInterface<DeleteCase> {
protected:
    // EXPECT is used because ASSERT cannot appear in a function that returns a value. The second
    // check keeps a list without a current item from being indexed.
    static std::string shownText(const SelectorList& list) {
        EXPECT_TRUE(list.hasCurrent());
        return list.hasCurrent() ? list.items[list.current].text : std::string();
    }
};

TEST_P(SelectorDeleteTest, DeletesTheCurrentItemOfTheVRowAfterYes) {
    gmt.answers = {GmtKept::v};
    model.fillIComboBox(device(s_iB), none, none, false);
    model.fillVComboBoxes(device(s_vC), none, none, false);
    context.prompt.asked.clear();
    const SelectorRow& row = model.vRows()[0];
    // The id and the texts are taken before the deletion, because row refers to the live model,
    // whose lists can change with it.
    const std::uint64_t id = row.list(GetParam().column).currentId();
    // The question names what goes, as the lists show it, down to the item.
    std::string named = shownText(row.device);
    if (GetParam().column != SelectorColumn::device)
        named += ", " + shownText(row.start);
    if (GetParam().column == SelectorColumn::channel)
        named += ", " + shownText(row.channel);
    context.prompt.yesNoAnswers = {GetParam().answer};
    model.deleteCurrent(true, 0, GetParam().column);
    ASSERT_EQ(context.prompt.asked.size(), 1u);
    EXPECT_EQ(context.prompt.asked.back().kind, "yesno");
    EXPECT_EQ(context.prompt.asked.back().text,
              GetParam().question + "\n" + named + "\nThis cannot be undone.");
    EXPECT_EQ(context.prompt.asked.back().defaultAnswer, PromptAnswer::No);
    const std::set<std::uint64_t> stored =
        GetParam().column == SelectorColumn::device  ? project().listDevices()
        : GetParam().column == SelectorColumn::start ? project().listStatus()
                                                     : project().listChannels(false);
    // The id must be gone from the project after yes and still be stored after no.
    EXPECT_EQ(stored.count(id), GetParam().answer ? 0u : 1u);
    // After yes the V device is none even if just a start or a channel was deleted; after no the
    // selection stands.
    EXPECT_EQ(document->currentVDevice == none, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Deletions, SelectorDeleteTest,
                         testing::Values(DeleteCase{"DeviceYes", SelectorColumn::device, true,
                                                    "Are you sure you want to delete file?"},
                                         DeleteCase{"StartYes", SelectorColumn::start, true,
                                                    "Are you sure you want to delete start?"},
                                         DeleteCase{"ChannelYes", SelectorColumn::channel, true,
                                                    "Are you sure you want to delete channel?"},
                                         DeleteCase{"StartNo", SelectorColumn::start, false,
                                                    "Are you sure you want to delete start?"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SelectorCascadeTest, DeleteWithoutCurrentItemAsksNothing) {
    // Nothing has been filled, so neither the V row nor the result list has a current item, and
    // both commands must return before prompting.
    model.deleteCurrent(true, 0, SelectorColumn::start);
    model.OnDeleteResult();
    EXPECT_TRUE(context.prompt.asked.empty());
}

} // namespace
} // namespace selectorproject
