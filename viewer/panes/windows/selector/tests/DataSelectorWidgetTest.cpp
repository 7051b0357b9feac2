/*
 * Drives the real selector widget offscreen over the fixture's document and checks both
 * directions: what the model's lists put into the combo boxes, and what a user's pick writes back
 * to the document. The constructor fills the pane before each test body runs, so the row tests
 * start from a single V row. The last test saves a rendering of the pane as a picture.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/panes/core/selector/tests/SelectorProject.h"
#include "viewer/panes/windows/selector/ChannelSelector.h"
#include "viewer/panes/windows/selector/DataSelector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace selectorproject {
namespace {

class DataSelectorWidgetTest : public SelectorTest {
protected:
    DataSelectorWidgetTest() {
        pane.resize(900, 190);
        pane.checkWaveBoxes();
        pane.fillIComboBox(device(s_iA), starts(s_iA)[1], none, false);
        pane.fillVComboBoxes(device(s_vA), starts(s_vA)[0], none, false);
        pane.fillResultComboBox(none, false);
    }

    // Declared before the pane because members are initialised in order, and Qt needs a
    // QApplication before the first widget is built.
    QApplication& application = offscreenApplication();
    DataSelector pane{"Data selector", document.get(), context.frame, context.app,
                      context.prompt,  nullptr,        &gmt};
};

TEST_F(DataSelectorWidgetTest, ShowsTheModelsLists) {
    EXPECT_EQ(pane.iRow().list(SelectorColumn::device)->count(), 2);
    EXPECT_EQ(pane.iRow().list(SelectorColumn::device)->currentText().toStdString(), s_iA);
    EXPECT_EQ(pane.vRow(0).list(SelectorColumn::device)->count(), 3);
    EXPECT_EQ(pane.vRow(0).list(SelectorColumn::channel)->currentText().toStdString(), "Channel 1");
    EXPECT_TRUE(pane.iWave().isChecked());
    EXPECT_FALSE(pane.removeRow().isEnabled());
    EXPECT_EQ(pane.resultList().count(), 1);
}

TEST_F(DataSelectorWidgetTest, ActivatingAChannelSetsTheDocumentsChannel) {
    // activated is emitted by hand because Qt sends it for a user's pick, not when code changes
    // the current index.
    emit pane.vRow(0).list(SelectorColumn::channel)->activated(2);
    EXPECT_EQ(document->currentVChannel, channels(starts(s_vA)[0])[2]);
    emit pane.iRow().list(SelectorColumn::device)->activated(0);
    EXPECT_EQ(document->currentIDevice, device(s_iB));
}

TEST_F(DataSelectorWidgetTest, PlusAddsARowAndMinusRemovesIt) {
    pane.addRow().click();
    ASSERT_EQ(pane.vRowCount(), 2u);
    EXPECT_TRUE(pane.removeRow().isEnabled());
    EXPECT_EQ(pane.vRow(1).list(SelectorColumn::device)->count(), 3);
    pane.removeRow().click();
    EXPECT_EQ(pane.vRowCount(), 1u);
}

TEST_F(DataSelectorWidgetTest, Picture) {
    pane.addRow().click();
    pane.show();
    const QString folder = SELECTOR_PICTURES_DIR;
    QDir().mkpath(folder);
    EXPECT_TRUE(pane.grab().save(folder + "/DataSelector.png"));
}

} // namespace
} // namespace selectorproject
