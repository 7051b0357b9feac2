/*
 * Exports surveys with COmbrel2Doc::showOnGoogleEarth and reads the KML back as an XML tree. The
 * tree is reduced to one StartFolder per start, which keeps just what the tests compare: names,
 * placemark styles and visibility. Opened files are recorded by the test context, so no desktop
 * program runs.
 */
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;
using testing::ElementsAre;
using testing::IsEmpty;

// What a start's folder of the KML holds: its name and, per channel, the
// channel folder's name and the style and visibility of each placemark.
struct StartFolder {
    std::string name;
    std::vector<std::string> channels;
    std::vector<std::string> placemarks; // "<style> <visibility>", channel after channel

    // Orders by name alone, unlike the equality below. Folders of the same name can therefore end
    // up in either order after sorting, which does no harm as long as they are equal in everything
    // else.
    bool operator<(const StartFolder& other) const { return name < other.name; }
    bool operator==(const StartFolder&) const = default;
};

// Walks two levels of folders, starts and then their channels, and passes over the other elements
// on each level. A folder without a name, or a placemark without style or visibility, makes get
// throw and so fails the test.
std::vector<StartFolder> readStartFolders(const std::filesystem::path& path) {
    ptree tree;
    boost::property_tree::read_xml(path.string(), tree);
    std::vector<StartFolder> folders;
    for (const auto& [key, start] : tree.get_child("kml.Document")) {
        if (key != "Folder")
            continue;
        StartFolder folder{start.get<std::string>("name"), {}, {}};
        for (const auto& [channelKey, channel] : start) {
            if (channelKey != "Folder")
                continue;
            folder.channels.push_back(channel.get<std::string>("name"));
            for (const auto& [placemarkKey, placemark] : channel)
                if (placemarkKey == "Placemark")
                    folder.placemarks.push_back(placemark.get<std::string>("styleUrl") + " " +
                                                placemark.get<std::string>("visibility"));
        }
        folders.push_back(folder);
    }
    return folders;
}

const std::vector<std::string> s_quadrupole{"#ElectrodeAStyle 1", "#ElectrodeBStyle 1",
                                            "#ElectrodeMStyle 1", "#ElectrodeNStyle 1"};

// The placemarks expected of a start with that many channels: repeated(3) holds 12 entries, A, B,
// M, N three times over.
std::vector<std::string> repeated(int times) {
    std::vector<std::string> placemarks;
    for (int time = 0; time < times; ++time)
        placemarks.insert(placemarks.end(), s_quadrupole.begin(), s_quadrupole.end());
    return placemarks;
}

class GlobeExportTest : public surveydocument::SurveyDocumentTest {
protected:
    std::filesystem::path kmlPath() const {
        return document->workFolder / (document->title + ".kml");
    }
};

TEST_F(GlobeExportTest, EveryStartGetsAFolderOfItsChannelsPlacemarks) {
    openSurvey(false, 2);
    document->showOnGoogleEarth();

    // Each of the two rounds of the survey adds a start of the current device with one channel and
    // a start of the voltage device with three, hence four folders in two equal pairs.
    const StartFolder current{"00003-00077", {"channel 0"}, repeated(1)};
    const StartFolder voltage{"00004-00078", {"channel 0", "channel 1", "channel 2"}, repeated(3)};
    std::vector<StartFolder> folders = readStartFolders(kmlPath());
    // Sorted because the order in which the project lists its starts is not what is tested.
    std::sort(folders.begin(), folders.end());
    EXPECT_THAT(folders, ElementsAre(current, current, voltage, voltage));
    EXPECT_THAT(drainJournal(Journal::Severity::event), ElementsAre("Show on Google Earth\n"));
    EXPECT_THAT(context.programs.openedFiles, ElementsAre(kmlPath()));
}

TEST_F(GlobeExportTest, ASecondExportOverwritesTheFirst) {
    openSurvey(false, 1);
    document->showOnGoogleEarth();
    document->showOnGoogleEarth();
    // One round has two starts. Four folders here would mean that the second export was added to
    // the first.
    EXPECT_EQ(readStartFolders(kmlPath()).size(), 2u);
    EXPECT_THAT(context.programs.openedFiles, ElementsAre(kmlPath(), kmlPath()));
}

TEST_F(GlobeExportTest, WithoutProjectNothingIsWrittenOrOpened) {
    // No survey is opened, so the document has no project and the call must return before its
    // journal entry.
    document->showOnGoogleEarth();
    EXPECT_FALSE(std::filesystem::exists(kmlPath()));
    EXPECT_THAT(context.programs.openedFiles, IsEmpty());
    EXPECT_THAT(drainJournal(), IsEmpty());
}

} // namespace
