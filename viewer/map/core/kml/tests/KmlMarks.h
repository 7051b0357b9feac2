/*
 * Reads a KML text back into a flat list of marks and compares it with the electrodes a test
 * expects. readMarks walks the children of the document in order, taking loose placemarks and
 * those one folder deep, and expectMarks checks folder, name, style and position index by index.
 */
#pragma once

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// The placemarks of a KML text as a map draws them, in document order.
namespace kmlmarks {

struct Mark {
    std::string folder; // empty for a placemark directly in the document
    std::string name;
    std::string style;
    double longitude = 0.0;
    double latitude = 0.0;
};

// What a test expects: the placemark of an electrode of the project.
struct ExpectedMark {
    std::string folder;
    std::string name;
    std::string style;
    std::uint64_t electrode = 0;
};

inline std::ostream& operator<<(std::ostream& stream, const Mark& mark) {
    return stream << "{" << mark.folder << ", " << mark.name << ", " << mark.style << ", "
                  << mark.longitude << ", " << mark.latitude << "}";
}

inline Mark markOf(const std::string& folder, const boost::property_tree::ptree& placemark) {
    // A missing element makes get throw, so an incomplete placemark fails the test; an element
    // that is present but empty gives an empty text.
    Mark mark{folder, placemark.get<std::string>("name"), placemark.get<std::string>("styleUrl")};
    std::istringstream coordinates(placemark.get<std::string>("Point.coordinates"));
    char comma = 0;
    // KML puts the longitude first: "2.5,48.1,0" gives longitude 2.5 and latitude 48.1, and an
    // altitude after them is left unread.
    coordinates >> mark.longitude >> comma >> mark.latitude;
    return mark;
}

inline std::vector<Mark> readMarks(const std::string& kml) {
    std::istringstream stream(kml);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(stream, tree);
    std::vector<Mark> marks;
    for (const auto& [tag, child] : tree.get_child("kml.Document")) {
        if (tag == "Placemark") {
            marks.push_back(markOf("", child));
        } else if (tag == "Folder") {
            for (const auto& [inner, placemark] : child) {
                // A folder's children include its own name element, so the tag is checked here
                // too.
                if (inner == "Placemark") {
                    marks.push_back(markOf(child.get<std::string>("name"), placemark));
                }
            }
        }
    }
    return marks;
}

inline void expectMarks(const std::string& kml, const std::vector<ExpectedMark>& expected,
                        ProjectFile& project) {
    const std::vector<Mark> marks = readMarks(kml);
    // The sizes must agree before the loop, which indexes both lists with the same i. ASSERT
    // leaves this function only; the calling test goes on.
    ASSERT_EQ(marks.size(), expected.size()) << kml;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const GeographicPoint location =
            project.getProjectElectrode(expected[i].electrode)->getLocation();
        SCOPED_TRACE("mark " + std::to_string(i) + " of electrode " +
                     std::to_string(expected[i].electrode));
        EXPECT_EQ(marks[i].folder, expected[i].folder);
        EXPECT_EQ(marks[i].name, expected[i].name);
        EXPECT_EQ(marks[i].style, expected[i].style);
        // The tolerance of 1e-10 degrees is about a hundredth of a millimetre on the ground; it
        // allows for the rounding of the decimal text.
        EXPECT_NEAR(marks[i].longitude, location.longitude(), 1e-10) << marks[i];
        EXPECT_NEAR(marks[i].latitude, location.latitude(), 1e-10) << marks[i];
    }
}

} // namespace kmlmarks
