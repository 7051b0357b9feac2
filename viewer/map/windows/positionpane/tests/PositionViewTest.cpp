/*
 * Checks the position pane against a survey document by reading its titles and cells back as text.
 * The usual course is to open the survey, select a pair, set a mode and compare; setPosDisplay
 * refreshes by itself, whereas a changed document or a bare setMode needs updateList. Expected
 * numbers come from the electrodes that the fixture puts on the V channel, or from the survey's
 * own geometry.
 */
#include "viewer/map/windows/positionpane/PositionView.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class PositionViewPane : public surveydocument::SurveyDocumentTest {
protected:
    // The survey's pair, with electrodes of raw x 11 to 14 on its V channel,
    // which gives all four rows.
    void selectPair() {
        openSurvey(false);
        context.frame.setup.setApplyCaCbFromI(false);
        // The qualified name is needed because the fixture's own selectPair hides the base's
        // version with two arguments.
        surveydocument::SurveyDocumentTest::selectPair(iChannels().front(), vChannels().front());
        Quadrupole& quadrupole = document->getCurrentBareVChannel()->getQuadrupole();
        // Role 1, for example, gets x = 11 + 1 = 12, which mode 3 shows as "12.00" in row 1.
        for (int role = 0; role < 4; ++role) {
            quadrupole.set(static_cast<ElectrodeName>(role),
                           std::make_shared<Electrode>(role + 1, 11.0 + role, -1.0, 0.5, 0.25));
        }
    }

    std::string cell(int row, int column) const {
        return pane.grid().item(row, column)->text().toStdString();
    }
    std::string title(int column) const {
        return pane.grid().horizontalHeaderItem(column)->text().toStdString();
    }

    // Members are built in the order of their declaration, and a QWidget may only be made once a
    // QApplication exists.
    QApplication& application = offscreenApplication(); // before the pane
    // The pane binds to *document while the fixture is being constructed, so the base class must
    // have made the document by then.
    PositionView pane{"Position", nullptr, *document, AppLanguage::English};
};

TEST_F(PositionViewPane, StartsInTheOffsetModeWithItsHeadings) {
    EXPECT_EQ(pane.posDisplay(), 1u);
    EXPECT_EQ(title(0), "X (m)");
    EXPECT_EQ(title(3), "Depth (m)");
    EXPECT_EQ(pane.grid().verticalHeaderItem(2)->text(), "M");
    EXPECT_EQ(pane.grid().rowCount(), 4);
    EXPECT_EQ(pane.grid().columnCount(), 4);
}

TEST_F(PositionViewPane, SwitchingFromUtmToRawChangesTheCoordinateTitles) {
    selectPair();
    pane.setPosDisplay(0);
    EXPECT_EQ(title(0), "Easting (m)");
    EXPECT_EQ(title(2), "Altitude (m)");
    pane.setPosDisplay(3);
    EXPECT_EQ(title(0), "X (m)");
    EXPECT_EQ(title(1), "Y (m)");
    EXPECT_EQ(title(2), "Z (m)");
    EXPECT_EQ(title(3), "Depth (m)");
    EXPECT_EQ(cell(1, 0), "12.00");
    EXPECT_EQ(cell(1, 1), "-1.00");
    EXPECT_EQ(cell(3, 3), "0.25");
}

// The generator puts A 100 m west and B 500 m east of the first M.
TEST_F(PositionViewPane, TheSurveysAAndBComeFromTheIRecorder) {
    openSurvey(false);
    context.frame.setup.setApplyCaCbFromI(true);
    surveydocument::SurveyDocumentTest::selectPair(iChannels().front(), vChannels().front());
    pane.setPosDisplay(3);
    EXPECT_EQ(cell(0, 0), "-100.00");
    EXPECT_EQ(cell(1, 0), "500.00");
    EXPECT_EQ(cell(2, 0), "0.00");
}

TEST_F(PositionViewPane, AModeBeyondTheLastKeepsTitlesAndCells) {
    selectPair();
    pane.setPosDisplay(3);
    // setMode refreshes nothing, so both updates are called by hand; the texts expected afterwards
    // are those mode 3 left.
    pane.setMode(7);
    pane.updateHeaders();
    pane.updateList();
    EXPECT_EQ(title(0), "X (m)");
    EXPECT_EQ(cell(0, 0), "11.00");
}

TEST_F(PositionViewPane, AQuadrupoleWithoutNShowsAnEmptyRow) {
    selectPair();
    document->getCurrentBareVChannel()->getQuadrupole().setN(nullptr);
    pane.setPosDisplay(2);
    EXPECT_EQ(cell(3, 0), "");
    EXPECT_FALSE(cell(0, 0).empty());
}

TEST_F(PositionViewPane, AFailedReadShowsTheErrorAndEmptiesTheCells) {
    selectPair();
    pane.setPosDisplay(3);
    // Makes the read fail after the cells were filled, so that an empty cell proves clearing and
    // not a list that was never filled.
    document->currentVChannel = 999;
    pane.updateList();
    EXPECT_EQ(cell(0, 0), "");
    ASSERT_EQ(context.prompt.messages().size(), 1u);
    drainJournal();
}

TEST_F(PositionViewPane, ClearingEmptiesTheSixteenCells) {
    selectPair();
    pane.setPosDisplay(3);
    pane.clearList();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(cell(row, column), "") << row << ", " << column;
        }
    }
}

TEST_F(PositionViewPane, Picture) {
    openSurvey(false);
    surveydocument::SurveyDocumentTest::selectPair(iChannels().front(), vChannels().front());
    pane.setPosDisplay(2);
    pane.resize(520, 200);
    pane.show();
    const std::filesystem::path folder = POSITIONPANE_PICTURES_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "PositionView.png";
    ASSERT_TRUE(pane.grab().save(QString::fromStdString(path.string())));
    std::printf("picture: %s\n", path.c_str());
    // grab renders in device pixels, so the two sizes agree only at a device pixel ratio of 1.
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), pane.size());
}

} // namespace
