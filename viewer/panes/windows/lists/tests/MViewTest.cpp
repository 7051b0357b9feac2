/*
 * Checks that the chargeability pane keeps one row per window of the result, titled M1, M2 and so
 * on. Most tests run twice, for the decay and for the rising part, with invented results put
 * straight into the document. Changing the result alone does not touch the pane: the rows follow
 * when updateValues is called. The last tests use a decay pane only, for a result without IP and
 * for the picture.
 */
#include "viewer/panes/windows/lists/MView.h"

#include "setupdialogs/widgets/controls/AdjustedEditCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"
#include "viewer/panes/windows/lists/tests/ListPanesFixture.h"

#include <QLineEdit>
#include <QPointer>

namespace {

using namespace listpanestests;
using valuerowstests::makeResult;
using valuerowstests::ResultFigures;

// A result of `count` windows of both parts: window i holds (i + 1) / 1000,
// so that it shows as i + 1 mV/V.
std::shared_ptr<ComputedInjectionResult>
resultOfWindows(std::size_t count, InjectionType type = InjectionType::RhoAndIP) {
    ResultFigures figures;
    for (std::size_t i = 0; i < count; ++i) {
        figures.windowsDecay.push_back(static_cast<double>(i + 1) / 1000.0);
        figures.windowsDecayError.push_back(0.0005);
    }
    // Both parts get the same figures, so one set of expected texts serves the decay and the
    // rising pane.
    figures.windowsRising = figures.windowsDecay;
    figures.windowsRisingError = figures.windowsDecayError;
    figures.stacks = 1;
    figures.type = type;
    return makeResult(figures);
}

class MViewPane : public ListPanesTest, public testing::WithParamInterface<bool> {
protected:
    std::vector<std::string> titles() const {
        std::vector<std::string> shown;
        for (std::size_t index = 0; index < pane.rowCount(); ++index) {
            shown.push_back(pane.row(index).getTitle());
        }
        return shown;
    }
    static std::vector<std::string> numbered(std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = 1; i <= count; ++i) {
            names.push_back("M" + std::to_string(i));
        }
        return names;
    }
    std::string text(std::size_t index) const { return pane.row(index).getText(); }
    std::string tooltip(std::size_t index) const {
        return pane.row(index).GetEdit()->toolTip().toStdString();
    }

    // The test parameter goes in as the last argument: true makes a decay pane, false a rising
    // one.
    MView pane{"Chargeability", nullptr, *document, AppLanguage::English, GetParam()};
};

TEST_P(MViewPane, StartsWithTwentyEmptyRows) {
    EXPECT_EQ(titles(), numbered(20));
    EXPECT_EQ(text(0), "");
}

TEST_P(MViewPane, RowsFollowTheWindowsOfEachResult) {
    document->injectionResult = resultOfWindows(20);
    pane.updateValues();
    EXPECT_EQ(titles(), numbered(20));
    // A QPointer turns null when its widget is destroyed, which shows below that the eighth row is
    // really gone and not merely hidden.
    const QPointer<QWidget> eighth = &pane.row(7);

    document->injectionResult = resultOfWindows(7);
    pane.updateValues();
    EXPECT_EQ(titles(), numbered(7));
    EXPECT_TRUE(eighth.isNull()); // removed rows are deleted
    // Row 6 is window M7: 7 / 1000 is shown times 1000 as 7.000, and its error of 0.0005 as 0.500.
    EXPECT_EQ(text(6), "7.000");
    EXPECT_EQ(tooltip(6), "+/- 0.500");

    document->injectionResult = resultOfWindows(25);
    pane.updateValues();
    EXPECT_EQ(titles(), numbered(25));
    EXPECT_EQ(text(24), "25.000");
}

TEST_P(MViewPane, WithoutResultRowsEmptyAndKeepTheirCount) {
    document->injectionResult = resultOfWindows(7);
    pane.updateValues();
    // Without a result there is no window count to follow, so the seven rows stay and lose their
    // texts and tooltips.
    document->injectionResult.reset();
    pane.updateValues();
    EXPECT_EQ(pane.rowCount(), 7u);
    EXPECT_EQ(text(3), "");
    EXPECT_EQ(tooltip(3), "");
}

INSTANTIATE_TEST_SUITE_P(Parts, MViewPane, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Decay" : "Rising";
                         });

class DecayPane : public ListPanesTest {
protected:
    MView pane{"Chargeability decay", nullptr, *document, AppLanguage::English, true};
};

TEST_F(DecayPane, WithoutOffTimeFollowsTheCountButKeepsItsTexts) {
    document->injectionResult = resultOfWindows(3);
    pane.updateValues();
    // The second result has five windows but no IP. The pane grows from 3 to 5 rows, row 2 keeps
    // the 3.000 of the first result, and the new row 4 stays empty.
    document->injectionResult = resultOfWindows(5, InjectionType::RhoOnly);
    pane.updateValues();
    EXPECT_EQ(pane.rowCount(), 5u);
    EXPECT_EQ(pane.row(2).getText(), "3.000");
    EXPECT_EQ(pane.row(4).getText(), "");
}

TEST_F(DecayPane, Picture) {
    selectSurveyResult();
    pane.updateValues();
    pane.resize(260, 420);
    pane.show();
    savePicture(pane, "MViewDecay.png");
}

} // namespace
