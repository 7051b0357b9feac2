#pragma once

#include "commonkit/Language.h"
#include "viewer/map/windows/grids/CustomSelectGridCtrl.h"
#include "viewer/map/windows/grids/ElectrodeGridModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

class ProjectFile;
class SpinButtonDelegate;
class ViewerPrompt;

// The electrode grid of the electrode page: the rows of ElectrodeGridModel,
// typed (a key typed on a cell starts editing it with that key, Escape
// cancels the edit), spun and ticked. A released click toggles the row's
// selection and reports the electrode (or s_no_electrode once unselected);
// a double click selects the row and edits the cell.
class CElectrodeListCtrl : public CustomSelectGridCtrl {
    Q_OBJECT

public:
    using ElectrodeSelected = std::function<void(const std::uint64_t& id)>;

    CElectrodeListCtrl(std::shared_ptr<ProjectFile> project,
                       ElectrodeGridModel::ElectrodeChanged onElectrodeChanged,
                       ElectrodeSelected onElectrodeSelected, ViewerPrompt& prompt,
                       AppLanguage language, QWidget* parent = nullptr);

    // Rebuilds the rows from the electrodes of the ids, in ascending order.
    void fillGrid(std::set<std::uint64_t> ids);
    // The electrode of a row; all bits set for row -1 or a row without one.
    std::uint64_t getElectrodeId(int row) const;
    ElectrodeGridModel& table() const { return *m_table; }

protected:
    void rowClicked(int row) override;
    void rowDoubleClicked(int row) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void spin(const QModelIndex& index, bool up);
    bool isOnSpinButtons(const QModelIndex& index, QPoint position) const;

    ElectrodeGridModel* m_table;
    SpinButtonDelegate* m_numberCell;
    ElectrodeSelected m_onElectrodeSelected;
    bool m_releasedOnSpin = false;
};
