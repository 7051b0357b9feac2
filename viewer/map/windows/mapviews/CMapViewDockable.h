#pragma once

#include "viewer/map/core/page/MapPageSettings.h"
#include "viewer/map/windows/mapviews/CMapView.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <filesystem>

class COmbrel2Doc;

// The map pane of a child frame: the electrodes of the document's selected
// channels with their role letters over the project's other electrodes
// (DocumentMapKml.h). It shows the empty map of "map.html" in the run's
// temporary folder until the first update; each update writes "map.html"
// in the document's work folder.
class CMapViewDockable : public ViewerDockablePane, public CMapView {
public:
    // document: the document of the child frame, null for none (updates
    // then change nothing). Not owned.
    CMapViewDockable(const QString& caption, CChildFrame* owner, COmbrel2Doc* document,
                     const std::filesystem::path& temporaryFolder,
                     MapPageSettings settings = loadMapPageSettings(), QWidget* parent = nullptr);

    // Throws what reading the other selected channels throws; the page then
    // stays as it was.
    void updateMap(bool withInfinite, bool withZero) override;

private:
    COmbrel2Doc* m_document;
};
