#pragma once

#include "commonkit/Language.h"

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

class CGlobalGridDialog;
class CMapElectrodeView;
class ProjectFile;
class ViewerPrompt;

// The "Map" page of the positions window: the electrode map on top and the
// global grid dialog under it (MapAndGridLayout.h). It keeps the map's two
// display flags and the electrodes shown as selected, so that every redraw,
// whoever asks for it, shows the same. Once the grid dialog has rewritten
// the project's global grid, the map is redrawn and afterApplied called.
class CMapAndGlobalGrid : public QWidget {
    Q_OBJECT

public:
    CMapAndGlobalGrid(std::shared_ptr<ProjectFile> project, std::function<void()> afterApplied,
                      ViewerPrompt& prompt, AppLanguage language,
                      const std::filesystem::path& temporaryFolder, QWidget* parent = nullptr);

    // Keeps the flags and redraws the map with the selected electrodes:
    // withInfinite admits the electrodes at infinity, withZero those whose
    // raw position is all zeros.
    void updateMap(bool withInfinite, bool withZero);
    // The same with the flags kept.
    void refreshMap();

    // Written by the graph-and-map frame, emptied by the positions window
    // after the global grid was applied.
    std::set<std::uint64_t> selectedElectrodes;

    CMapElectrodeView& map() const { return *m_map; }
    CGlobalGridDialog& gridDialog() const { return *m_gridDialog; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    CMapElectrodeView* m_map;
    CGlobalGridDialog* m_gridDialog;
    bool m_withInfinite = true;
    bool m_withZero = true;
};
