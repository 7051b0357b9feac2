/*
 * Docks a map of the document's electrodes: the pane holds a plain content widget, which the base
 * class fills with its browser. Updates read the document through a plain pointer, so it must
 * still exist whenever one is requested.
 */
#include "viewer/map/windows/mapviews/CMapViewDockable.h"

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/map/core/kml/DocumentMapKml.h"

#include <utility>

CMapViewDockable::CMapViewDockable(const QString& caption, CChildFrame* owner,
                                   COmbrel2Doc* document,
                                   const std::filesystem::path& temporaryFolder,
                                   MapPageSettings settings, QWidget* parent)
    : ViewerDockablePane(caption, owner, parent), CMapView(std::move(settings)),
      m_document(document) {
    auto* content = new QWidget(this);
    setWidget(content);
    attach(*content, temporaryFolder);
}

void CMapViewDockable::updateMap(bool withInfinite, bool withZero) {
    if (m_document == nullptr) {
        return;
    }
    // Built before the path and the text change, so an exception here leaves both at their former
    // values.
    const std::string kml = documentMapKml(*m_document, withInfinite, withZero);
    setPagePath(m_document->workFolder / "map.html");
    setKml(kml);
    refresh();
}
