/*
 * Checks that the pane puts the active options of a stored result into its rows. The fixture
 * builds the pane on a document that has no result selected. The tests then load the survey's
 * stored result, call UpdateValues and read the texts and tooltips back.
 */
#include "viewer/panes/windows/lists/ActivateOptions.h"

#include "setupdialogs/widgets/controls/AdjustedEditCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "viewer/panes/core/valuerows/ActiveOptionRows.h"
#include "viewer/panes/windows/lists/tests/ListPanesFixture.h"

#include <QLineEdit>

namespace {

using namespace listpanestests;

class ActivateOptionsPane : public ListPanesTest {
protected:
    std::string text(unsigned row) const { return pane.row(row).getText(); }
    std::string tooltip(unsigned row) const {
        return pane.row(row).GetEdit()->toolTip().toStdString();
    }

    // A widget needs a running application, and the base fixture's constructor has already set
    // that up when this member is built.
    ActivateOptions pane{"Actives options", nullptr, *document, AppLanguage::English};
};

TEST_F(ActivateOptionsPane, StartsEmptyUnderItsTitles) {
    ASSERT_EQ(pane.list().GetNElements(), s_active_option_rows);
    EXPECT_EQ(pane.row(0).getTitle(), "Type of synchro");
    EXPECT_EQ(pane.row(9).getTitle(), "Rising IP correction");
    EXPECT_EQ(text(0), "");
}

TEST_F(ActivateOptionsPane, ShowsTheOptionsOfTheResultWithTooltipsOnTheFirstThree) {
    // Gives the configuration a detector of its own, so that a pane reading it instead of the
    // stored result would be noticed below.
    context.frame.setup.setFrontDetector("ZFrontDetector");
    selectSurveyResult();
    pane.UpdateValues();
    const auto expected = activeOptionValues(*document, AppLanguage::English);
    for (unsigned row = 0; row < s_active_option_rows; ++row) {
        EXPECT_EQ(text(row), expected[row]) << "row " << row;
        EXPECT_EQ(tooltip(row), row <= 2 ? expected[row] : "") << "row " << row;
    }
    // The stored result's front detector, not the configuration's.
    EXPECT_NE(text(2), "Z");
    EXPECT_FALSE(text(2).empty());
}

TEST_F(ActivateOptionsPane, Picture) {
    selectSurveyResult();
    pane.UpdateValues();
    pane.resize(420, 300);
    pane.show();
    savePicture(pane, "ActivateOptions.png");
}

} // namespace
