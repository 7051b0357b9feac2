/*
 * Keeps a KML text, a page path and a browser, and joins them in refresh: the page is written
 * first and loaded second, so the browser reads the new file. Before attach there is no browser,
 * and refresh ends after the writing.
 */
#include "viewer/map/windows/mapviews/CMapView.h"

#include "viewer/map/core/page/MapPage.h"
#include "viewer/map/core/page/TileHost.h"
#include "viewer/map/windows/browser/CHtmlCtrl.h"

#include <QVBoxLayout>
#include <QWidget>
#include <utility>

CMapView::CMapView(MapPageSettings settings) : m_settings(std::move(settings)) {}

void CMapView::clear(bool refresh) {
    m_kml.clear();
    if (refresh) {
        this->refresh();
    }
}

void CMapView::setKml(const std::string& kml) {
    m_kml = kml;
}

void CMapView::refresh() {
    writePage();
    if (m_browser != nullptr) {
        m_browser->navigate(m_pagePath);
    }
}

void CMapView::writePage() {
    writeMapPage(m_pagePath, mapPageText(m_kml, m_settings));
}

void CMapView::attach(QWidget& window, const std::filesystem::path& folder) {
    m_browser = new CHtmlCtrl(&window);
    // Set before the refresh below starts the first load, from the same tile template that the
    // page is built with.
    m_browser->setAllowedHostPattern(tileHostPattern(m_settings.tileUrlTemplate));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_pagePath = folder / "map.html";
    refresh();
}

void CMapView::setPagePath(std::filesystem::path path) {
    m_pagePath = std::move(path);
}
