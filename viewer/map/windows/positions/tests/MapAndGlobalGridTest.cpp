/*
 * Checks the page that shows an electrode map above the grid dialog: the KML its map holds after a
 * redraw, and how the page's height is split between the two. The expected KML is built by
 * electrodeSelectionKml over the same survey project, so whole documents are compared. The
 * parameterised suite derives from the fixture and reuses its page for the geometry.
 */
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "viewer/map/core/kml/ElectrodeMapKml.h"
#include "viewer/map/core/plots/tests/PositionsSurvey.h"
#include "viewer/map/windows/globalgrid/CGlobalGridDialog.h"
#include "viewer/map/windows/mapviews/CMapElectrodeView.h"
#include "viewer/map/windows/positions/CMapAndGlobalGrid.h"
#include "viewer/map/windows/positions/tests/PositionsWindowTesting.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

class MapAndGlobalGrid : public testing::Test, public PositionsWindowTesting {
protected:
    // Runs once the members are built, page included, so entries journalled during construction
    // are drained before a test body starts.
    MapAndGlobalGrid() { drainJournal(); }

    const std::string& kml() const { return page.map().kml(); }

    PositionsSurvey survey;
    ScriptedPrompt prompt;
    int applied = 0;
    // Declared after survey, prompt and applied because its initialiser uses all three; pages
    // comes from a base class and exists already.
    CMapAndGlobalGrid page{survey.project, [this] { ++applied; }, prompt, AppLanguage::English,
                           pages.path()};
};

TEST_F(MapAndGlobalGrid, redrawBeforeAnyFlagsShowsEveryElectrode) {
    page.refreshMap();
    EXPECT_EQ(kml(), electrodeSelectionKml(*survey.project, {}, true, true));
}

TEST_F(MapAndGlobalGrid, selectionSurvivesARedrawWithOtherFlags) {
    const std::uint64_t electrode = survey.electrodeOf(survey.vDevice, 3);
    page.selectedElectrodes = {electrode};
    page.updateMap(false, false);
    EXPECT_EQ(page.selectedElectrodes, std::set<std::uint64_t>{electrode});
    EXPECT_EQ(kml(), electrodeSelectionKml(*survey.project, {electrode}, false, false));
    // refreshMap takes no flags, so the second comparison proves that the page kept both the false
    // flags and the selection given before.
    page.refreshMap();
    EXPECT_EQ(kml(), electrodeSelectionKml(*survey.project, {electrode}, false, false));
}

struct HeightCase {
    std::string name;
    int height;
    QRect map;
    QRect grid;
};

class MapAndGlobalGridHeights : public MapAndGlobalGrid,
                                public testing::WithParamInterface<HeightCase> {};

TEST_P(MapAndGlobalGridHeights, placeTheMapOverTheGridDialog) {
    page.show();
    page.resize(640, GetParam().height);
    EXPECT_EQ(page.map().geometry(), GetParam().map);
    EXPECT_EQ(page.gridDialog().geometry(), GetParam().grid);
}

// The grid takes 250 pixels and the map the rest, 600 - 250 = 350, but the map never gets less
// than 50 here: at 299 the grid gives way and shrinks to 249.
INSTANTIATE_TEST_SUITE_P(
    Heights, MapAndGlobalGridHeights,
    testing::Values(HeightCase{"h299", 299, {0, 0, 640, 50}, {0, 50, 640, 249}},
                    HeightCase{"h300", 300, {0, 0, 640, 50}, {0, 50, 640, 250}},
                    HeightCase{"h600", 600, {0, 0, 640, 350}, {0, 350, 640, 250}}),
    [](const testing::TestParamInfo<HeightCase>& info) { return info.param.name; });

} // namespace
