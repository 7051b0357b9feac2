#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeographicPoint.h"

#include <array>
#include <boost/property_tree/ptree.hpp>
#include <string>
#include <vector>

// A KML 2.2 document built in memory with the shared styles of electrodes,
// GPS positions, current and tension placemarks, disabled electrodes, the
// neutral marker and lines. Callers append folders and placemarks to the
// "Document" node and write the document as UTF-8 XML. Texts may hold any
// bytes: what XML 1.0 cannot hold is written as U+FFFD (see XmlText.h), so the
// output is always well-formed.
class KmlWriter {
public:
    using ptree = boost::property_tree::ptree;

    static const std::array<std::string, 4> s_style_names;
    static const std::array<std::string, 4> s_style_disabled_names;
    static const std::string s_gps_style_name;
    static const std::string s_current_style_name;
    static const std::string s_tension_style_name;
    static const std::string s_neutral_style_name;
    static const std::string s_line_style_name;

    // The style icons under the base URL set by setIconBaseUrl.
    explicit KmlWriter(const std::string& documentName = {});
    // The style icons under that base URL ("kml/<icon>.png" after it); an
    // empty base gives paths relative to the file's folder.
    KmlWriter(const std::string& documentName, const std::string& iconBase);

    // The "Document" node, where callers append "Placemark" and "Folder".
    ptree& getKmlTree();
    // Appends a "Folder" named `name` to the document and returns it.
    ptree& getNewFolder(const std::string& name);

    // The document on one line, after the XML declaration.
    std::string writeKml() const;
    // The document indented, one element per line. Throws
    // boost::property_tree::xml_parser_error "write error" when the file
    // cannot be written completely.
    void writeKml(const std::string& path) const;

    // Style URLs: "#" followed by the style id.
    static std::string getAStyleName();
    static std::string getBStyleName();
    static std::string getMStyleName();
    static std::string getNStyleName();
    static std::string getGpsStyleName();
    static std::string getCurrentStyleName();
    static std::string getTensionStyleName();
    static std::string getNeutralStyleName();
    static std::string getLineStyleName();
    // Throw std::out_of_range "invalid array<T, N> subscript" above N.
    static std::string getStyleName(ElectrodeName name);
    static std::string getStyleDisabledName(ElectrodeName name);

    // Appends to `tree` a line placemark through `points`.
    static void putPath(ptree& tree, const std::vector<GeographicPoint>& points,
                        const std::string& name);

    // Base URL (scheme, host, closing "/") of the style icons, used by the
    // writers built afterwards.
    static void setIconBaseUrl(const std::string& url);
    static std::string iconBaseUrl();

private:
    static void addStyle(ptree& tree, const std::string& id, const std::string& iconUrl);
    static void addStyleLine(ptree& tree, const std::string& id, const std::string& colour);

    // The whole document; its root holds the one child "kml". Copies and
    // moves carry the tree, and the "Document" node is always looked up in
    // the writer's own tree.
    ptree m_tree;
};
