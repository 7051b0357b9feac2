/*
 * Checks what the selector's lists show after a fill: their texts, their order, the ids behind
 * them and the item that becomes current in the document. The fixture's project makes id order,
 * name order and time order differ, so a list sorted by the wrong key fails. The fixture tests
 * fill I, then V, then results, because the results belong to the selected channel pair. Two tests
 * without the fixture build their own model, one over a project with V data alone and one with no
 * document.
 */
#include "viewer/panes/core/selector/tests/SelectorProject.h"

#include <algorithm>

namespace selectorproject {
namespace {

// Ids in the fixture start above this value. One cut to 32 bits would turn 2^32 + 7 into 7 and
// fail the comparisons with it.
constexpr std::uint64_t s_wide = std::uint64_t{1} << 32;

// Start texts end with the recorder file's name without folder and extension.
std::string stem(const std::filesystem::path& file) {
    return file.stem().string();
}

class SelectorListsTest : public SelectorTest {
protected:
    // I device A with its start that begins at T0, V row 0 on the given
    // device and start.
    void fillAll(std::uint64_t vDevice, std::uint64_t vStart) {
        model.fillIComboBox(device(s_iA), starts(s_iA)[1], none, false);
        model.fillVComboBoxes(vDevice, vStart, none, false);
        model.fillResultComboBox(none, false);
    }
};

TEST_F(SelectorListsTest, DevicesAreShownByNameWithTheirWholeIds) {
    fillAll(none, none);
    EXPECT_EQ(texts(model.iRow().device), (std::vector<std::string>{s_iB, s_iA}));
    // A was imported before B and has the lower id, so in name order the ids descend. A list
    // sorted by id would fail here.
    EXPECT_EQ(ids(model.iRow().device), (std::vector<std::uint64_t>{device(s_iB), device(s_iA)}));
    EXPECT_EQ(texts(model.vRows()[0].device), (std::vector<std::string>{s_vC, s_vB, s_vA}));
    for (const std::uint64_t id : ids(model.vRows()[0].device))
        EXPECT_GT(id, s_wide);
    EXPECT_EQ(document->currentIDevice, device(s_iA));
    EXPECT_GT(document->currentIDevice, s_wide);
}

// The two starts of A have swapped times: index 1 begins at T0 and comes first. The number in the
// text follows the status id instead, so n°2 stands above n°1.
TEST_F(SelectorListsTest, IStartsAreShownInTimeOrder) {
    fillAll(none, none);
    const std::string file = stem(master().files.a.current);
    EXPECT_EQ(texts(model.iRow().start),
              (std::vector<std::string>{
                  "2023-11-14 22:13:20.000 (GMT +00:00) (n°2) >> Data: 6000 (" + file + ")",
                  "2023-11-14 22:15:20.000 (GMT +00:00) (n°1) >> Data: 6000 (" + file + ")"}));
    EXPECT_EQ(ids(model.iRow().start),
              (std::vector<std::uint64_t>{starts(s_iA)[1], starts(s_iA)[0]}));
    EXPECT_EQ(document->currentIStart, starts(s_iA)[1]);
}

TEST_F(SelectorListsTest, VStartsAreShownInStatusIdOrder) {
    fillAll(device(s_vC), none);
    const std::string file = stem(master().files.c.voltage);
    EXPECT_EQ(texts(model.vRows()[0].start),
              (std::vector<std::string>{
                  "2023-11-15 00:15:20.000 (GMT +02:00) (n°1) >> Data: 6000 (" + file + ")",
                  "2023-11-15 00:13:20.000 (GMT +02:00) (n°2) >> Data: 6000 (" + file + ")"}));
    EXPECT_EQ(ids(model.vRows()[0].start), starts(s_vC));
    EXPECT_EQ(document->currentVDevice, device(s_vC));
    EXPECT_EQ(document->currentVStart, starts(s_vC)[0]);
}

TEST_F(SelectorListsTest, ChannelsAreNumberedFromOne) {
    fillAll(device(s_vC), starts(s_vC)[1]);
    EXPECT_EQ(texts(model.iRow().channel), (std::vector<std::string>{"Channel 1"}));
    EXPECT_EQ(ids(model.iRow().channel), channels(starts(s_iA)[1]));
    EXPECT_EQ(texts(model.vRows()[0].channel),
              (std::vector<std::string>{"Channel 1", "Channel 2", "Channel 3"}));
    EXPECT_EQ(ids(model.vRows()[0].channel), channels(starts(s_vC)[1]));
    EXPECT_EQ(document->currentIChannel, channels(starts(s_iA)[1])[0]);
    EXPECT_EQ(document->currentVChannel, channels(starts(s_vC)[1])[0]);
    EXPECT_EQ(document->vChannels.count(document->currentVChannel), 1u);
    EXPECT_GT(document->currentVChannel, s_wide);
}

TEST_F(SelectorListsTest, ResultsOfThePairAreListed) {
    fillAll(device(s_vC), starts(s_vC)[1]);
    const auto stored =
        project().listResultByIVChan(document->currentVChannel, document->currentIChannel);
    ASSERT_EQ(stored.size(), 1u);
    const std::uint64_t id = *stored.begin();
    EXPECT_GT(id, s_wide);
    ASSERT_EQ(model.resultList().items.size(), 1u);
    const std::string text = model.resultList().items[0].text;
    EXPECT_EQ(model.resultList().items[0].id, id);
    // The text begins with the whole id, up to the first space.
    EXPECT_EQ(text.substr(0, text.find(' ')), std::to_string(id));
    // The pattern stops at the tens of seconds, so a time from 00:13:20 to 00:13:29 in V local
    // time will do.
    EXPECT_NE(text.find(" (2023-11-15 00:13:2"), std::string::npos) << text;
    EXPECT_NE(text.find(" (GMT +02:00) - Duvid computed)"), std::string::npos) << text;
    EXPECT_EQ(document->currentResult, id);
}

TEST_F(SelectorListsTest, NoPairResultLeavesTheResultNone) {
    fillAll(device(s_vB), none);
    EXPECT_TRUE(model.resultList().items.empty());
    EXPECT_EQ(document->currentResult, none);
}

TEST_F(SelectorListsTest, EveryFillerLogsItsTime) {
    // Empties the journal first, so that the timer lines found below come from this fill.
    drainJournal();
    fillAll(none, none);
    const auto lines = drainJournal(Journal::Severity::timer);
    for (const std::string title :
         {"DataSelector::fillIComboBox : ", "DataSelector::fillIStartComboBox : ",
          "DataSelector::fillIChannelComboBox : ", "DataSelector::fillVComboBox : ",
          "DataSelector::fillVStartComboBox : ", "DataSelector::fillVChannelComboBox : ",
          "DataSelector::fillResultComboBox : "}) {
        // Other timer lines may lie in between; it is enough that one line holds the title.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(title) != std::string::npos;
        })) << title;
    }
    EXPECT_EQ(model.windowText(), "DataSelector");
}

TEST(SelectorWithoutIData, LeavesTheIRowEmptyAndDisabled) {
    TestDocumentContext context;
    const auto document = context.makeDocument();
    const std::filesystem::path path = context.folder() / "v.h5";
    document->projectFile = std::make_shared<ProjectFile>(path.string(), false);
    importFile(*document->projectFile, master().files.c.voltage);
    document->projectPath = path.string();
    ScriptedGmtChooser gmt;
    DataSelectorModel model(context.frame, context.app, context.prompt, gmt);
    // The model gets a plain pointer. The document is declared before the model and is therefore
    // destroyed after it.
    model.setDocument(document.get());
    model.checkWaveBoxes();
    // Stale ids, planted so that the fill has to reset them to none and not merely leave them
    // alone.
    document->currentIDevice = document->currentIStart = document->currentIChannel = 5;
    model.fillIComboBox(DataSelectorModel::none, DataSelectorModel::none, DataSelectorModel::none,
                        false);
    model.fillVComboBoxes(DataSelectorModel::none, DataSelectorModel::none, DataSelectorModel::none,
                          false);
    EXPECT_TRUE(model.iRow().device.items.empty());
    EXPECT_FALSE(model.iWaveChecked());
    EXPECT_FALSE(model.iWaveEnabled());
    EXPECT_FALSE(model.iRow().device.enabled);
    EXPECT_EQ(document->currentIDevice, DataSelectorModel::none);
    EXPECT_EQ(document->currentIStart, DataSelectorModel::none);
    EXPECT_EQ(document->currentIChannel, DataSelectorModel::none);
    EXPECT_EQ(model.vRows()[0].device.items.size(), 1u);
    EXPECT_EQ(model.vRows()[0].channel.items.size(), 3u);
    EXPECT_EQ(gmt.asked, 0);
}

// No document is set, so even explicit ids must leave the lists empty, and deleting must not
// prompt. The model has V row 0 from the start, which is why it can be indexed here.
TEST(SelectorWithoutDocument, FillsNothing) {
    TestDocumentContext context;
    ScriptedGmtChooser gmt;
    DataSelectorModel model(context.frame, context.app, context.prompt, gmt);
    model.fillIComboBox(1, 1, 1, true);
    model.fillVComboBoxes(1, 1, 1, true);
    model.fillResultComboBox(1, true);
    model.OnDeleteResult();
    EXPECT_TRUE(model.iRow().device.items.empty());
    EXPECT_TRUE(model.vRows()[0].device.items.empty());
    EXPECT_TRUE(context.prompt.asked.empty());
}

} // namespace
} // namespace selectorproject
