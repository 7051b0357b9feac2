/*
 * Runs the electrode export against a scripted prompt and checks the KML by parsing it back,
 * together with the messages, the journal and the files on disk. Each test starts from a fresh
 * context and document; most then open a project, queue a path in filesToSave as the answer to the
 * save dialog, and call the export. A project opened without a queued path plays the cancelled
 * dialog. The helpers that read the file parse it anew on each call and throw when it or an
 * expected node is missing, which fails the test.
 */
#include "viewer/shell/commands/kmlexport/ExportElectrodesKml.h"

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/FileBytes.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/startup/ProgramFiles.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values stay as the text found in the file, so that a comparison also covers the number
// format, such as the count of decimals.
struct Placemark {
    std::string name;
    std::string visibility;
    std::string styleUrl;
    std::string coordinates;

    // Lets EXPECT_EQ compare whole vectors of placemarks, and so their order and number as well.
    bool operator==(const Placemark&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print readable values when a
// comparison fails.
void PrintTo(const Placemark& placemark, std::ostream* out) {
    *out << placemark.name << " [" << placemark.coordinates << "] visibility "
         << placemark.visibility << " style '" << placemark.styleUrl << "'";
}

// The placemarks directly under the document of the KML file.
std::vector<Placemark> placemarksOf(const std::filesystem::path& file) {
    boost::property_tree::ptree tree;
    // Throws when the file is missing or is not well-formed XML.
    boost::property_tree::read_xml(file.string(), tree);
    std::vector<Placemark> placemarks;
    // Only direct children are visited, in file order, so a placemark nested in a folder element
    // would be missed.
    for (const auto& [key, node] : tree.get_child("kml.Document")) {
        // get without a default throws when the node is absent, so all four elements must be
        // present in each placemark.
        if (key == "Placemark")
            placemarks.push_back(
                {node.get<std::string>("name"), node.get<std::string>("visibility"),
                 node.get<std::string>("styleUrl"), node.get<std::string>("Point.coordinates")});
    }
    return placemarks;
}

std::string kmlNamespaceOf(const std::filesystem::path& file) {
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(file.string(), tree);
    // Boost keeps the attributes of an element under the special child <xmlattr>.
    return tree.get<std::string>("kml.<xmlattr>.xmlns");
}

// The icon links of the styles of the KML file.
std::vector<std::string> iconLinksOf(const std::filesystem::path& file) {
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(file.string(), tree);
    std::vector<std::string> links;
    for (const auto& [key, node] : tree.get_child("kml.Document")) {
        // Styles without an IconStyle are passed over, but an IconStyle without an icon link
        // throws.
        if (key == "Style" && node.get_child_optional("IconStyle"))
            links.push_back(node.get<std::string>("IconStyle.Icon.href"));
    }
    return links;
}

class ElectrodesKmlTest : public testing::Test {
protected:
    // Empties the journal of what ran before, so that a test counting errors sees only its own.
    ElectrodesKmlTest() { drainJournal(); }

    // Opens a new project of two devices holding the electrodes, in order.
    void openProject(const std::vector<Project_Electrode_t>& electrodes) {
        // The electrodes are given without ids; the expected placemarks 1, 2 and 3 follow the
        // order in which they are added here.
        auto project = std::make_shared<objecttests::ProjectProbe>(projectPath.string(), false);
        project->addDevice(3);
        project->addDevice(4);
        for (const Project_Electrode_t& electrode : electrodes)
            project->addElectrode(electrode);
        // The project and its path are set together: a document left without them is the case in
        // which the export asks nothing.
        document->projectFile = project;
        document->projectPath = projectPath.string();
    }

    // Must stay the first member: the ones below are initialised from it, and the document is
    // destroyed before it.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    const std::filesystem::path projectPath = context.folder() / "line 7.h5";
    const std::filesystem::path target = context.folder() / "electrodes.kml";
};

// One project and the placemarks expected from it, in file order.
struct KmlCase {
    const char* name;
    std::vector<Project_Electrode_t> electrodes;
    std::vector<Placemark> placemarks;
};

void PrintTo(const KmlCase& kml, std::ostream* out) {
    *out << kml.name;
}

// Coordinates are longitude, latitude and altitude less depth, each with 12
// decimals.
const KmlCase s_kml_cases[] = {
    {"ElectrodesOfTwoDevices",
     {{.deviceID = 1, .latitude = 45.002, .longitude = 5.001, .altitude = 200.0, .depth = 1.5},
      {.deviceID = 1, .latitude = 45.5, .longitude = -1.25},
      {.deviceID = 2, .latitude = -33.75, .longitude = 151.125, .altitude = 12.25, .depth = 0.25}},
     {{"1", "1", "", "5.001000000000,45.002000000000,198.500000000000"},
      {"2", "1", "", "-1.250000000000,45.500000000000,0.000000000000"},
      {"3", "1", "", "151.125000000000,-33.750000000000,12.000000000000"}}},
    {"NoElectrodes", {}, {}},
};

class ElectrodesKmlFileTest : public ElectrodesKmlTest,
                              public testing::WithParamInterface<KmlCase> {};

// Runs for each case over an existing target. Bytes left over from the older file would break the
// XML, so parsing also shows that the content was replaced.
TEST_P(ElectrodesKmlFileTest, EveryElectrodeIsAPlacemarkAtItsLocation) {
    openProject(GetParam().electrodes);
    testsupport::writeFileBytes(target, "an older file");
    context.prompt.filesToSave.push_back(target);

    exportElectrodesKml(document.get());

    EXPECT_EQ(kmlNamespaceOf(target), "http://www.opengis.net/kml/2.2");
    // The altitude is worked out per electrode: 200.0 less 1.5 gives 198.5, 12.25 less 0.25 gives
    // 12, and an electrode with neither set gives 0. The empty project must still yield a Document
    // element, or reading it would throw.
    EXPECT_EQ(placemarksOf(target), GetParam().placemarks);
    EXPECT_THAT(context.prompt.messages(), ElementsAre("File created : " + target.string() + "."));
    EXPECT_EQ(context.prompt.asked.back().icon, MessageIcon::Information);
}

// Names each instance after its case, so these names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Projects, ElectrodesKmlFileTest, testing::ValuesIn(s_kml_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The file links its icons relative to its folder, where they are written,
// so that it shows them wherever it is taken with its folder "kml".
TEST_F(ElectrodesKmlTest, TheIconsAreWrittenBesideTheFileAndLinkedRelatively) {
    openProject({{.deviceID = 1, .latitude = 45.0, .longitude = 5.0}});
    context.prompt.filesToSave.push_back(target);

    exportElectrodesKml(document.get());

    const std::vector<std::string> links = iconLinksOf(target);
    EXPECT_THAT(links, testing::Contains("kml/ElectrodeAIcon.png"));
    // The count holds with a single electrode in the project, so it does not follow the number of
    // placemarks.
    EXPECT_EQ(links.size(), 12u);
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(std::filesystem::path(link).is_relative());
        // The same relative link is resolved twice, against the installed map folder and against
        // the folder of the exported file, and both must hold the same bytes.
        const std::filesystem::path installed = programFolder() / "map" / link;
        // Stops the test here, since there would be nothing to compare the copy with.
        ASSERT_TRUE(std::filesystem::is_regular_file(installed));
        EXPECT_EQ(testsupport::readFileBytes(target.parent_path() / link),
                  testsupport::readFileBytes(installed));
    }
}

TEST_F(ElectrodesKmlTest, TheDialogOffersTheProjectsNameAsKml) {
    openProject({});
    exportElectrodesKml(document.get());
    // An assertion, because the next line indexes the first request.
    ASSERT_EQ(context.prompt.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = context.prompt.fileDialogs[0];
    EXPECT_EQ(dialog.initialFileName, "line 7.kml");
    EXPECT_EQ(dialog.defaultExtension, "kml");
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0].name, "Google Earth (*.kml)");
    EXPECT_THAT(dialog.filters[0].patterns, ElementsAre("*.kml"));
    // Cancelled: nothing is written or shown.
    EXPECT_THAT(context.prompt.messages(), IsEmpty());
    // The project file is the sole entry, so a cancelled export leaves no icon folder either.
    EXPECT_THAT(testsupport::folderEntries(context.folder()), ElementsAre("line 7.h5"));
}

TEST_F(ElectrodesKmlTest, WithoutAProjectNothingIsAsked) {
    // openProject was not called, so this document has no project; the next call covers the null
    // document.
    exportElectrodesKml(document.get());
    exportElectrodesKml(nullptr);
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

TEST_F(ElectrodesKmlTest, AFailedWriteIsReportedInsteadOfTheFile) {
    openProject({{.deviceID = 1, .latitude = 45.0, .longitude = 5.0}});
    // The parent folder is never created, which makes the write fail.
    const std::filesystem::path missing = context.folder() / "missing" / "electrodes.kml";
    context.prompt.filesToSave.push_back(missing);

    exportElectrodesKml(document.get());

    const std::vector<std::string> messages = context.prompt.messages();
    // Exactly one message: the error replaces the confirmation and does not come in addition to
    // it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], testing::StartsWith("Error in writting file : "));
    EXPECT_THAT(messages[0], testing::HasSubstr("write error"));
    EXPECT_EQ(context.prompt.asked.back().icon, MessageIcon::Error);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("CMainFrame::OnExportElectrodesKml : "));
    // The export must not create the missing folder to get its file written.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}

} // namespace
