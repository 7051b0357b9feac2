#pragma once

#include "viewer/map/core/page/MapPageSettings.h"
#include "viewer/map/windows/mapviews/CMapView.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>

class ProjectFile;

// The web map of the positions window: every electrode of the project,
// marked by its recorder and named by its id, under either a selection of
// electrodes or the four electrodes of a quadrupole (ElectrodeMapKml.h).
// It shows the empty map of "map.html" in the run's temporary folder until
// the first request; each request writes "mapElectrode.html" there.
class CMapElectrodeView : public QWidget, public CMapView {
public:
    // project: possibly null; requests are then ignored.
    CMapElectrodeView(std::shared_ptr<ProjectFile> project,
                      const std::filesystem::path& temporaryFolder,
                      MapPageSettings settings = loadMapPageSettings(), QWidget* parent = nullptr);

    // The electrodes of a quadrupole, A, B, M and N; all ones for a role
    // that the channel lacks.
    void updateMap(const std::array<std::uint64_t, 4>& quadrupole);
    // The selected electrodes over the project's.
    void updateMap(const std::set<std::uint64_t>& selected, bool withInfinite, bool withZero);
    // No selection.
    void updateMap(bool withInfinite, bool withZero) override;

private:
    void showKml(const std::string& kml);

    std::shared_ptr<ProjectFile> m_project;
    std::filesystem::path m_temporaryFolder;
};
