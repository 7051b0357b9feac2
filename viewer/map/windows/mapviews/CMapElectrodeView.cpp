/*
 * Shows the project's electrodes on a web map. Each request has the project turned into KML text
 * and passes that to showKml, which switches the page path, stores the text and refreshes. The
 * refresh comes last because it writes the stored text to whatever path is current.
 */
#include "viewer/map/windows/mapviews/CMapElectrodeView.h"

#include "projectstore/project/file/ProjectFile.h"
#include "viewer/map/core/kml/ElectrodeMapKml.h"

#include <utility>

CMapElectrodeView::CMapElectrodeView(std::shared_ptr<ProjectFile> project,
                                     const std::filesystem::path& temporaryFolder,
                                     MapPageSettings settings, QWidget* parent)
    : QWidget(parent), CMapView(std::move(settings)), m_project(std::move(project)),
      m_temporaryFolder(temporaryFolder) {
    attach(*this, temporaryFolder);
}

void CMapElectrodeView::updateMap(const std::array<std::uint64_t, 4>& quadrupole) {
    if (m_project) {
        showKml(electrodeQuadrupoleKml(*m_project, quadrupole));
    }
}

void CMapElectrodeView::updateMap(const std::set<std::uint64_t>& selected, bool withInfinite,
                                  bool withZero) {
    if (m_project) {
        showKml(electrodeSelectionKml(*m_project, selected, withInfinite, withZero));
    }
}

void CMapElectrodeView::updateMap(bool withInfinite, bool withZero) {
    // The explicit set type selects the three-argument overload, which also does the null check.
    updateMap(std::set<std::uint64_t>{}, withInfinite, withZero);
}

void CMapElectrodeView::showKml(const std::string& kml) {
    setPagePath(m_temporaryFolder / "mapElectrode.html");
    setKml(kml);
    refresh();
}
