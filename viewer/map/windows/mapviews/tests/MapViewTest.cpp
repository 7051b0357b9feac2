/*
 * Runs the two map displays in a real web engine and inspects the loaded page with scripts,
 * counting markers and reading popups, zoom and logged script errors. The fixture redirects tiles
 * and icons to files in a temporary folder, while the map library comes from the program's folder.
 * Tests first wait for the start page, then trigger a change inside loadBy, so that each wait
 * belongs to one load. The icon base and the journal are shared by the whole program, so the
 * fixture restores the first and drains the second.
 */
#include "commonkit/tests/JournalCapture.h"
#include "electrodegeometry/KmlWriter.h"
#include "projectstore/project/file/ProjectFile.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "testsupport/viewerprojects/SurveyProjects.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/map/core/page/MapPageSettings.h"
#include "viewer/map/windows/browser/CHtmlCtrl.h"
#include "viewer/map/windows/browser/HtmlCtrlPage.h"
#include "viewer/map/windows/browser/tests/WebEngineTesting.h"
#include "viewer/map/windows/mapviews/CMapElectrodeView.h"
#include "viewer/map/windows/mapviews/CMapViewDockable.h"
#include "viewer/shell/core/startup/ProgramFiles.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWebEngineView>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using webenginetesting::evaluate;

// Written as a function called on the spot, so that the script's value is the count. Only marker
// layers count; the tile layer is a layer of the map too.
const QString s_marker_count = "(function() { var n = 0; map.eachLayer(function(l) {"
                               " if (l instanceof L.Marker) n++; }); return n; })()";

// Each marker's popup as the map shows it: its heading's text, or "MARKUP"
// when the popup holds more than that heading.
const QString s_popup_texts =
    "(function() { var texts = []; map.eachLayer(function(l) {"
    " if (!(l instanceof L.Marker) || !l.getPopup()) return;"
    " var d = document.createElement('div'); d.innerHTML = l.getPopup().getContent();"
    " var plain = d.children.length == 1 && d.children[0].tagName == 'H2'"
    " && d.children[0].children.length == 0;"
    " texts.push(plain ? d.textContent : 'MARKUP'); }); return texts; })()";

// Compared exactly with a pixel of the pane's picture, so it has to differ from the icons' colours
// and the tile's grey border.
const QColor s_tile_colour(225, 235, 215);

// The generated survey, once per program.
const std::filesystem::path& surveyProject() {
    // Declared before the path so that it is made first; being static, the folder stays until the
    // program ends and later tests find the project still there.
    static testsupport::TemporaryDirectory folder;
    static const std::filesystem::path path =
        viewerprojects::writeSurveyProject(folder.path()).path;
    return path;
}

void writePng(const std::filesystem::path& path, const QColor& fill, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(QColor(120, 120, 120));
    // The outline of a rectangle reaches one pixel past its width and height, so size - 1 keeps it
    // inside: for a tile of 256 it runs along pixels 0 and 255.
    painter.drawRect(0, 0, size - 1, size - 1);
    // Painting has to be finished before the image is saved.
    painter.end();
    image.save(QString::fromStdString(path.string()));
}

// The library beside the program, one local tile for every tile, and local
// icons for the styles, so that the page needs no network.
class MapViewTest : public testing::Test {
protected:
    // Lays out the files first and then points the KML writer and the page settings at them. The
    // icons go into a "kml" folder below the base address, under the style names.
    MapViewTest() {
        std::filesystem::create_directories(folder.path() / "kml");
        writePng(folder.path() / "tile.png", s_tile_colour, 256);
        const std::pair<const char*, QColor> icons[] = {{"ElectrodeAIcon", Qt::red},
                                                        {"ElectrodeBIcon", Qt::blue},
                                                        {"ElectrodeMIcon", Qt::darkGreen},
                                                        {"ElectrodeNIcon", QColor(255, 140, 0)},
                                                        {"NeutralIcon", Qt::gray},
                                                        {"CurrentIcon", Qt::magenta},
                                                        {"TensionIcon", Qt::cyan},
                                                        {"GpsIcon", Qt::black},
                                                        {"A", Qt::red},
                                                        {"B", Qt::blue},
                                                        {"M", Qt::darkGreen},
                                                        {"N", QColor(255, 140, 0)}};
        for (const auto& [icon, colour] : icons) {
            writePng(folder.path() / "kml" / (std::string(icon) + ".png"), colour, 12);
        }
        // This base belongs to the class, not to one writer, so it would reach later tests if the
        // destructor did not put the old one back.
        KmlWriter::setIconBaseUrl(localFileUrl(folder.path()) + "/");
        settings.tileUrlTemplate = localFileUrl(folder.path() / "tile.png");
        // Entries left by earlier work would otherwise turn up in this test's error lists.
        drainJournal();
    }
    ~MapViewTest() override { KmlWriter::setIconBaseUrl(s_icon_base); }

    // Waits for the page that the action loads; false when it did not load.
    static bool loadBy(CMapView& view, const std::function<void()>& action) {
        return webenginetesting::loadBy(view.browser()->view(), action);
    }

    static QVariant inPage(CMapView& view, const QString& script) {
        return evaluate(view.browser()->page(), script);
    }

    // The errors of the page's scripts, once the page has answered.
    static std::vector<std::string> pageErrors(CMapView& view) {
        // The script's value is unimportant; waiting for the answer gives errors raised while
        // loading time to reach the journal.
        inPage(view, "0");
        return drainJournal(Journal::Severity::error);
    }

    // Read once at program start, before a fixture replaces the base, so it holds the value to
    // restore.
    inline static const std::string s_icon_base = KmlWriter::iconBaseUrl();
    QApplication& application = webenginetesting::application();
    testsupport::TemporaryDirectory folder;
    MapPageSettings settings = defaultMapPageSettings(programFolder() / "map");
};

TEST_F(MapViewTest, TheMapLibraryLiesBesideTheProgram) {
    for (const char* file : {"leaflet.css", "leaflet.js", "L.KML.js", "images/marker-icon.png",
                             "kml/ElectrodeAIcon.png"}) {
        // The file name is added to the message because one loop checks them all.
        EXPECT_TRUE(std::filesystem::exists(programFolder() / "map" / file)) << file;
    }
}

// The first page loads in the event loop after the view is made: waiting
// with no action catches it.
TEST_F(MapViewTest, ElectrodeViewShowsTheEmptyMapThenEveryElectrode) {
    auto project = std::make_shared<ProjectFile>(surveyProject().string(), false);
    CMapElectrodeView view(project, folder.path(), settings);
    view.resize(480, 360);
    ASSERT_TRUE(loadBy(view, [] {}));
    EXPECT_EQ(view.pagePath(), folder.path() / "map.html");
    EXPECT_EQ(inPage(view, s_marker_count).toInt(), 0);
    // With no markers there is nothing to fit, so the map stays at its starting zoom.
    EXPECT_EQ(inPage(view, "map.getZoom()").toInt(), 11);
    // A map element of zero height would still count markers and report a zoom, yet show nothing.
    EXPECT_GT(inPage(view, "document.getElementById('map').clientHeight").toInt(), 0);

    // Both flags are set so that no electrode is filtered out, which lets the marker count be
    // compared with the project's whole list.
    ASSERT_TRUE(loadBy(view, [&] { view.updateMap(true, true); }));
    EXPECT_EQ(view.pagePath(), folder.path() / "mapElectrode.html");
    EXPECT_EQ(inPage(view, s_marker_count).toInt(), project->listElectrodes().size());
    // Checks the fitting: one marker outside the visible bounds makes the result false.
    EXPECT_TRUE(inPage(view, "(function() { var inside = true; map.eachLayer(function(l) {"
                             " if (l instanceof L.Marker && !map.getBounds().contains("
                             "l.getLatLng())) inside = false; }); return inside; })()")
                    .toBool());
    EXPECT_EQ(pageErrors(view), std::vector<std::string>{});
}

TEST_F(MapViewTest, ElectrodeViewWithoutProjectIgnoresRequests) {
    CMapElectrodeView view(nullptr, folder.path(), settings);
    ASSERT_TRUE(loadBy(view, [] {}));
    // Drops what the first load logged, so that the final check covers just the ignored requests.
    drainJournal();
    view.updateMap(true, true);
    // Four values in braces form the quadrupole array, so this reaches the other overload's null
    // check.
    view.updateMap({1, 2, 3, 4});
    EXPECT_EQ(view.pagePath(), folder.path() / "map.html");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapElectrode.html"));
    EXPECT_TRUE(drainJournal().empty());
}

// Placemark names that would end the script literal or inject markup.
TEST_F(MapViewTest, NamesNeitherBreakTheScriptNorReachPopupsAsMarkup) {
    // One name for each hazard: a quote, a backslash and a line break inside a script string, the
    // end of the script element, the Unicode line separator, which older JavaScript took for a
    // line end, and an element with an event handler.
    const QStringList names = {"O'Hara",
                               "back\\slash",
                               "two\nlines",
                               "</script><b>x</b>",
                               QString::fromUtf8("line\xE2\x80\xA8separator"),
                               "<img src=x onerror=alert(1)>"};
    KmlWriter kml("");
    double longitude = 2.0;
    for (const QString& name : names) {
        // Each step moves 0.01 degrees east, from 2.01 for the first name to 2.06 for the sixth,
        // so the markers do not coincide.
        GeographicPoint(46.0, longitude += 0.01, 0.0, 0.0)
            .getPlacemark(kml.getKmlTree(), name.toStdString(), KmlWriter::getGpsStyleName(), true);
    }
    CMapElectrodeView view(nullptr, folder.path(), settings);
    ASSERT_TRUE(loadBy(view, [] {}));
    // Stores the text only; the load starts with the refresh inside loadBy, where the wait can
    // catch it. The view has no project, so the base class is tested with KML of the test's own.
    view.setKml(kml.writeKml());
    ASSERT_TRUE(loadBy(view, [&] { view.refresh(); }));
    EXPECT_EQ(inPage(view, s_marker_count).toInt(), names.size());
    // Equality covers text and order, and a popup holding more than its heading would appear as
    // "MARKUP".
    EXPECT_EQ(inPage(view, s_popup_texts).toStringList(), names);
    EXPECT_EQ(pageErrors(view), std::vector<std::string>{});
}

// The text here is a KML document without positions, unlike the empty text of the start page.
// Fitting the map to empty bounds is an error in Leaflet, so the zoom must stay at 11 and the
// error list empty.
TEST_F(MapViewTest, KmlWithoutPlacemarksIsNotFitted) {
    CMapElectrodeView view(nullptr, folder.path(), settings);
    ASSERT_TRUE(loadBy(view, [] {}));
    view.setKml(KmlWriter("").writeKml());
    ASSERT_TRUE(loadBy(view, [&] { view.refresh(); }));
    EXPECT_EQ(inPage(view, s_marker_count).toInt(), 0);
    EXPECT_EQ(inPage(view, "map.getZoom()").toInt(), 11);
    EXPECT_EQ(pageErrors(view), std::vector<std::string>{});
}

// The pane of a document whose current V channel is the survey's first, A
// and B taken from the V channels: its four electrodes with their roles and
// the two other locations.
TEST_F(MapViewTest, PaneShowsTheDocumentsSelectionPicture) {
    TestDocumentContext context;
    context.frame.setup.setApplyCaCbFromI(false);
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    const std::filesystem::path copy = context.folder() / "survey.h5";
    // The document gets its own copy, so the survey shared by the program's tests is not the file
    // it opens.
    std::filesystem::copy_file(surveyProject(), copy);
    document->projectFile = std::make_shared<ProjectFile>(copy.string(), false);
    // Takes the first channel of the first group in the listing.
    document->currentVChannel =
        *document->projectFile->listChansByStatus(Channel_Data_t::V, true).begin()->second.begin();
    document->reloadVChannel(false);
    drainJournal();

    CMapViewDockable pane("Map", nullptr, document.get(), folder.path(), settings);
    pane.resize(640, 480);
    pane.show();
    ASSERT_TRUE(loadBy(pane, [] {}));
    ASSERT_TRUE(loadBy(pane, [&] { pane.updateMap(false, true); }));
    // The file name equals that of the start page, so only the folder shows that the path moved to
    // the document's work folder.
    EXPECT_EQ(pane.pagePath(), document->workFolder / "map.html");
    // Four electrodes of the channel and two other locations make six.
    EXPECT_EQ(inPage(pane, s_marker_count).toInt(), 6);
    EXPECT_EQ(pageErrors(pane), std::vector<std::string>{});

    // The picture once the tiles are drawn: the view shows its frames a
    // little after the page has them.
    EXPECT_TRUE(webenginetesting::waitFor(
        [&] { return pane.grab().toImage().pixelColor(320, 100) == s_tile_colour; }));
    std::filesystem::create_directories(MAPVIEWS_PICTURES_DIR);
    EXPECT_TRUE(pane.grab().save(MAPVIEWS_PICTURES_DIR "/MapViewDockable.png"));
}

} // namespace
