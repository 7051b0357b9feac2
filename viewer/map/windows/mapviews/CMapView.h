#pragma once

#include "viewer/map/core/page/MapPageSettings.h"

#include <filesystem>
#include <string>

class CHtmlCtrl;
class QWidget;

// The base of the map displays: a KML text shown over a web map. The
// derived display builds the KML; the map view writes it into the page
// file (MapPage.h) and has its browser show that file. Every change
// rewrites the whole page and reloads it.
class CMapView {
public:
    explicit CMapView(MapPageSettings settings);
    virtual ~CMapView() = default;
    CMapView(const CMapView&) = delete;
    CMapView& operator=(const CMapView&) = delete;

    // Empties the KML text; with refresh, shows the empty map.
    virtual void clear(bool refresh);
    // Replaces the KML text, without refreshing.
    virtual void setKml(const std::string& kml);
    // Writes the page and has the browser show it.
    virtual void refresh();
    // Rebuilds the KML and refreshes. withInfinite admits electrodes at
    // infinity, withZero those whose raw position is all zeros.
    virtual void updateMap(bool withInfinite, bool withZero) = 0;
    // Writes the page of the KML text at the page path; a page that cannot
    // be written is logged and the previous one stays.
    virtual void writePage();

    CHtmlCtrl* browser() const { return m_browser; }
    const std::filesystem::path& pagePath() const { return m_pagePath; }
    const std::string& kml() const { return m_kml; }

protected:
    // Puts the browser into the window, filling it, and shows the empty map
    // of "map.html" in the folder.
    void attach(QWidget& window, const std::filesystem::path& folder);
    void setPagePath(std::filesystem::path path);

private:
    MapPageSettings m_settings;
    CHtmlCtrl* m_browser = nullptr; // owned by the window
    std::filesystem::path m_pagePath;
    std::string m_kml;
};
