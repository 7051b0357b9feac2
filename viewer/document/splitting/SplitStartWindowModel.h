#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "viewer/document/splitrows/SplitRowModel.h"
#include "viewer/document/startlist/StartListModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class ProjectFile;
class ViewerPrompt;

// What the split window hands on: the split itself and the chosen starts to
// the document, the changes of its rows to the document's split list of its
// side (through the split grid).
struct SplitStartCallbacks {
    std::function<bool(std::set<std::uint64_t> ids, const std::map<HighPrecisionTime, bool>& list)>
        split;
    SplitRowCallbacks rows;
    std::function<void(const std::set<std::uint64_t>& ids)> select;
};

// The "Split start" window without the window: the start grid listing every
// start of the project, ticked for those to split, the split grid of their
// spans, and what the Add and Split buttons and the close box do. Both
// grids are rebuilt by createGrids; a view shows the current ones. The
// window tells the user through the prompt.
class SplitStartWindowModel {
public:
    struct Size {
        int width;
        int height;
    };

    SplitStartWindowModel(ViewerPrompt& prompt, AppLanguage language, SplitStartCallbacks callbacks,
                          bool dateTimeMode);
    SplitStartWindowModel(const SplitStartWindowModel&) = delete;
    SplitStartWindowModel& operator=(const SplitStartWindowModel&) = delete;

    // Replaces the callbacks and rebuilds both grids, dropping their rows.
    void setCallbacks(bool dateTimeMode, SplitStartCallbacks callbacks);
    // Empties the split grid (and the document's list), gives it one row
    // from lower to upper with Keep ticked, and lists the project's starts
    // with the ids ticked. The grids are rebuilt when the mode changed.
    void setData(bool dateTimeMode, const HighPrecisionTime& lower, const HighPrecisionTime& upper,
                 int gmtOffset, std::shared_ptr<ProjectFile> project, std::set<std::uint64_t> ids);

    // A split grid of the mode's kind and an empty start grid.
    void createGrids();
    // Lists every start with samples under its device, ticked when it is in
    // the selection.
    void fillStartList();
    // The selection becomes the ticked starts of the start grid.
    void readStartSelection();
    // Whether the selected starts that can be read share one GMT offset.
    bool sameGmt() const;

    // The start grid's callbacks: the ticks changed to ids, which sets the
    // split grid's bounds to their span and warns when their GMT offsets
    // differ; device id -> its status ids with that start index.
    void updateStatusSelection(const std::set<std::uint64_t>& ids);
    std::map<std::uint64_t, std::set<std::uint64_t>>
    getStatusesOfStartNumber(std::uint64_t startIndex) const;

    // Add: a row appended to the split grid.
    void OnBnClickedButtonAdd();
    // Split: splits the ticked starts with the rows, or says why not. Only
    // a split that succeeded empties the rows and the document's list and
    // hides the window; otherwise both stay for another try, and the start
    // grid lists the project's starts again, since some may have been split.
    void OnBnClickedButtonSplit();
    // The close box: the document's list is emptied and the window hidden.
    void OnClose();

    // The grids; none until createGrids.
    SplitRowModel* splitGrid() const { return m_splitGrid.get(); }
    StartListModel* startGrid() const { return m_startGrid.get(); }
    const std::set<std::uint64_t>& selection() const { return m_selection; }
    bool dateTimeMode() const { return m_dateTimeMode; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // The window's size in pixels in the mode, set at every opening.
    static Size windowSize(bool dateTimeMode);
    // The hint of the Add button.
    static std::string addButtonHint(AppLanguage language);

private:
    std::unique_ptr<StartListModel> makeStartGrid();
    // The message that refuses a split of the selection, none when it may go.
    std::optional<std::string> splitRefusal() const;
    void showWarning(const std::string& text) const;
    void refreshStartsAfterFailedSplit();

    ViewerPrompt& m_prompt;
    AppLanguage m_language;
    SplitStartCallbacks m_callbacks;
    bool m_dateTimeMode;
    std::shared_ptr<ProjectFile> m_project;
    std::set<std::uint64_t> m_selection;
    std::unique_ptr<SplitRowModel> m_splitGrid;
    std::unique_ptr<StartListModel> m_startGrid;
    bool m_visible = false;
};
