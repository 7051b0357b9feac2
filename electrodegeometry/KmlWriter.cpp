/*
 * Builds a KML document as a property tree and serialises it to a string or a file. The
 * constructor lays down the root, the Document node and the shared styles; callers then append
 * folders and placemarks, which refer to a style by "#" and its id. Both writeKml overloads pass
 * through writeTree, which works on a copy, so writing leaves the document unchanged and can be
 * repeated. The icon base URL is mutable state shared by all writers, guarded by a mutex and read
 * when a writer is built without a base of its own.
 */
#include "electrodegeometry/KmlWriter.h"

#include "electrodegeometry/XmlText.h"

#include <boost/property_tree/xml_parser.hpp>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

// The order A, B, M, N matters: the getters use fixed indices and checkedStyle uses
// electrodeIndex. The disabled names must keep the same order.
const std::array<std::string, 4> KmlWriter::s_style_names{"ElectrodeAStyle", "ElectrodeBStyle",
                                                          "ElectrodeMStyle", "ElectrodeNStyle"};
const std::array<std::string, 4> KmlWriter::s_style_disabled_names{
    "ElectrodeAStyleDisabled", "ElectrodeBStyleDisabled", "ElectrodeMStyleDisabled",
    "ElectrodeNStyleDisabled"};
const std::string KmlWriter::s_gps_style_name = "GpsStyle";
const std::string KmlWriter::s_current_style_name = "CurrentStyle";
const std::string KmlWriter::s_tension_style_name = "TensionStyle";
const std::string KmlWriter::s_neutral_style_name = "NeutralStyle";
const std::string KmlWriter::s_line_style_name = "LineStyle";

namespace {

using boost::property_tree::ptree;

constexpr const char* s_kml_namespace = "http://www.opengis.net/kml/2.2";
constexpr const char* s_line_colour = "fff000ff"; // alpha, blue, green, red
// Path vertices keep well below a millimetre on the ground.
constexpr int s_path_precision = 15;

// Refers to the id without owning it; the static style names used in the constructor outlive the
// array.
struct IconStyle {
    const std::string& id;
    const char* iconPath;
};

struct IconBaseUrl {
    std::mutex lock;
    std::string url = "https://www.example.com/";
};

// The setting is created on first use, so it can be reached even while other static objects are
// being initialised.
IconBaseUrl& iconBaseUrlSetting() {
    static IconBaseUrl s_setting;
    return s_setting;
}

std::string styleUrl(const std::string& id) {
    return "#" + id;
}

const std::string& checkedStyle(const std::array<std::string, 4>& styles, ElectrodeName name) {
    const std::size_t index = electrodeIndex(name);
    // operator[] of std::array does not check its index, so a value beyond N has to be caught
    // here.
    if (index >= styles.size()) {
        throw std::out_of_range("invalid array<T, N> subscript");
    }
    return styles[index];
}

// Every text and attribute value made fit for XML; callers may have put any
// bytes into the tree.
void makeTextsWellFormed(ptree& node) {
    node.data() = wellFormedXmlText(node.data());
    // Attributes are reached too, because property_tree keeps them as child nodes. The keys, which
    // become the tag names, are left as they are.
    for (auto& entry : node) {
        makeTextsWellFormed(entry.second);
    }
}

void writeTree(std::ostream& stream, const ptree& tree, int indentCount) {
    // The copy keeps the caller's document as it was filled, at the cost of a second tree in
    // memory during the write.
    ptree wellFormed = tree;
    makeTextsWellFormed(wellFormed);
    // The encoding is only named in the XML declaration; property_tree does not convert the bytes.
    boost::property_tree::write_xml(
        stream, wellFormed,
        boost::property_tree::xml_writer_make_settings<std::string>(' ', indentCount, "utf-8"));
}

} // namespace

// Reads the shared setting once, so a later setIconBaseUrl does not alter this document.
KmlWriter::KmlWriter(const std::string& documentName) : KmlWriter(documentName, iconBaseUrl()) {}

KmlWriter::KmlWriter(const std::string& documentName, const std::string& iconBase) {
    // add_child returns a reference to the node inside m_tree, so the lines below fill the
    // writer's own tree.
    ptree& kml = m_tree.add_child("kml", ptree());
    kml.put("<xmlattr>.xmlns", s_kml_namespace);
    ptree& document = kml.add_child("Document", ptree());
    if (!documentName.empty()) {
        document.add("name", documentName);
    }
    const IconStyle iconStyles[] = {
        {s_style_names[0], "kml/ElectrodeAIcon.png"},
        {s_style_names[1], "kml/ElectrodeBIcon.png"},
        {s_style_names[2], "kml/ElectrodeMIcon.png"},
        {s_style_names[3], "kml/ElectrodeNIcon.png"},
        {s_gps_style_name, "kml/GpsIcon.png"},
        {s_current_style_name, "kml/CurrentIcon.png"},
        {s_tension_style_name, "kml/TensionIcon.png"},
        {s_style_disabled_names[0], "kml/A.png"},
        {s_style_disabled_names[1], "kml/B.png"},
        {s_style_disabled_names[2], "kml/M.png"},
        {s_style_disabled_names[3], "kml/N.png"},
        {s_neutral_style_name, "kml/NeutralIcon.png"},
    };
    for (const IconStyle& style : iconStyles) {
        // Plain concatenation, so the base must bring its own separator: "icons/" gives
        // "icons/kml/ElectrodeAIcon.png" for the first style.
        addStyle(document, style.id, iconBase + style.iconPath);
    }
    addStyleLine(document, s_line_style_name, s_line_colour);
}

KmlWriter::ptree& KmlWriter::getKmlTree() {
    // get_child throws ptree_bad_path when the node has been removed from the tree.
    return m_tree.get_child("kml.Document");
}

KmlWriter::ptree& KmlWriter::getNewFolder(const std::string& name) {
    // Appends even when a folder of that name exists, so equal names give separate folders. The
    // returned reference points into m_tree and must not outlive the writer.
    ptree& folder = getKmlTree().add_child("Folder", ptree());
    folder.add("name", name);
    return folder;
}

std::string KmlWriter::writeKml() const {
    std::ostringstream stream;
    writeTree(stream, m_tree, 0);
    std::string text = stream.str();
    // Even without indentation property_tree puts a line break after the XML declaration. Only
    // that first break is erased; breaks inside texts, such as the coordinates from putPath, stay.
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string::npos) {
        text.erase(firstBreak, 1);
    }
    return text;
}

void KmlWriter::writeKml(const std::string& path) const {
    // Opening empties an existing file, so its old content is lost even when the write then fails.
    // If the file cannot be opened, write_xml finds the stream failed and throws.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    writeTree(file, m_tree, 4);
    file.flush();
    file.close();
    // A full disk shows only when the buffered rest reaches the file.
    if (file.fail()) {
        throw boost::property_tree::xml_parser_error("write error", path, 0);
    }
}

std::string KmlWriter::getAStyleName() {
    return styleUrl(s_style_names[0]);
}

std::string KmlWriter::getBStyleName() {
    return styleUrl(s_style_names[1]);
}

std::string KmlWriter::getMStyleName() {
    return styleUrl(s_style_names[2]);
}

std::string KmlWriter::getNStyleName() {
    return styleUrl(s_style_names[3]);
}

std::string KmlWriter::getGpsStyleName() {
    return styleUrl(s_gps_style_name);
}

std::string KmlWriter::getCurrentStyleName() {
    return styleUrl(s_current_style_name);
}

std::string KmlWriter::getTensionStyleName() {
    return styleUrl(s_tension_style_name);
}

std::string KmlWriter::getNeutralStyleName() {
    return styleUrl(s_neutral_style_name);
}

std::string KmlWriter::getLineStyleName() {
    return styleUrl(s_line_style_name);
}

std::string KmlWriter::getStyleName(ElectrodeName name) {
    return styleUrl(checkedStyle(s_style_names, name));
}

std::string KmlWriter::getStyleDisabledName(ElectrodeName name) {
    return styleUrl(checkedStyle(s_style_disabled_names, name));
}

// The tree may be the Document node or a folder; the placemark refers to the line style by URL, so
// it needs a document that holds the styles.
void KmlWriter::putPath(ptree& tree, const std::vector<GeographicPoint>& points,
                        const std::string& name) {
    ptree& placemark = tree.add_child("Placemark", ptree());
    placemark.add("styleUrl", getLineStyleName());
    if (!name.empty()) {
        placemark.add("name", name);
    }
    std::ostringstream coordinates;
    // 15 significant digits leave 12 decimals for a longitude of 123 degrees, about 1e-7 m; the
    // stream's default of 6 would leave 3, about 100 m.
    coordinates.precision(s_path_precision);
    coordinates << '\n';
    for (const GeographicPoint& point : points) {
        // KML puts longitude before latitude, the reverse of the GeographicPoint constructors.
        // Altitude 100 and depth 3 are written as 97.
        coordinates << point.longitude() << ',' << point.latitude() << ','
                    << point.altitude() - point.depth() << '\n';
    }
    ptree& line = placemark.add_child("LineString", ptree());
    line.add("extrude", "1");
    line.add("tessellate", "1");
    // In this mode a viewer lays the line on the terrain and ignores the heights written above.
    line.add("altitudeMode", "clampToGround");
    line.add("coordinates", coordinates.str());
}

void KmlWriter::setIconBaseUrl(const std::string& url) {
    IconBaseUrl& setting = iconBaseUrlSetting();
    // Keeps a writer being built in another thread from copying a half-assigned string.
    const std::lock_guard guard(setting.lock);
    setting.url = url;
}

std::string KmlWriter::iconBaseUrl() {
    IconBaseUrl& setting = iconBaseUrlSetting();
    const std::lock_guard guard(setting.lock);
    // The copy is made before the guard is released, so the caller never holds a reference to the
    // shared string.
    return setting.url;
}

void KmlWriter::addStyle(ptree& tree, const std::string& id, const std::string& iconUrl) {
    ptree& style = tree.add_child("Style", ptree());
    // The id is stored without the "#" that styleUrl puts in front of it; the two must otherwise
    // match.
    style.put("<xmlattr>.id", id);
    // The dotted path creates the nested IconStyle and Icon elements on the way to href.
    style.add("IconStyle.Icon.href", iconUrl);
}

void KmlWriter::addStyleLine(ptree& tree, const std::string& id, const std::string& colour) {
    ptree& style = tree.add_child("Style", ptree());
    style.put("<xmlattr>.id", id);
    // s_line_colour reads as alpha ff (opaque), blue f0, green 00 and red ff, not in the red-first
    // order of HTML.
    style.add("LineStyle.color", colour);
}
