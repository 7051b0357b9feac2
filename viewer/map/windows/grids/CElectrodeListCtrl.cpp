/*
 * Shows the electrodes as rows whose number cells can be typed or spun, and reports which
 * electrode is selected. Edits and spins go to ElectrodeGridModel, which gets the change callback;
 * selection stays in the view. A mouse release is first checked against the spin buttons, and the
 * result is left in m_releasedOnSpin for rowClicked to read during the base class's handling.
 */
#include "viewer/map/windows/grids/CElectrodeListCtrl.h"

#include "viewer/document/windows/grids/SpinButtonDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <utility>

CElectrodeListCtrl::CElectrodeListCtrl(std::shared_ptr<ProjectFile> project,
                                       ElectrodeGridModel::ElectrodeChanged onElectrodeChanged,
                                       ElectrodeSelected onElectrodeSelected, ViewerPrompt& prompt,
                                       AppLanguage language, QWidget* parent)
    : CustomSelectGridCtrl(parent),
      m_table(new ElectrodeGridModel(std::move(project), std::move(onElectrodeChanged), prompt,
                                     language, this)),
      m_numberCell(new SpinButtonDelegate(
          [](const QModelIndex&, QChar character) {
              // The delegate leaves the choice of typed characters to the model.
              return ElectrodeGridModel::acceptsCharacter(character);
          },
          this)),
      m_onElectrodeSelected(std::move(onElectrodeSelected)) {
    setModel(m_table);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    // One delegate serves the whole run of columns from number to depth, so a column placed
    // between them gets spin cells too.
    for (int column = ElectrodeGridModel::numberColumn; column <= ElectrodeGridModel::depthColumn;
         ++column)
        setItemDelegateForColumn(column, m_numberCell);
    connect(m_numberCell, &SpinButtonDelegate::spinClicked, this, &CElectrodeListCtrl::spin);
    // The row headings are the electrodes' ids.
    verticalHeader()->setToolTip(m_table->cornerTitle());
}

void CElectrodeListCtrl::fillGrid(std::set<std::uint64_t> ids) {
    m_table->fill(ids);
    // Done after the fill, when the new texts are there to measure.
    resizeColumnToContents(ElectrodeGridModel::numberColumn);
}

std::uint64_t CElectrodeListCtrl::getElectrodeId(int row) const {
    return m_table->electrodeId(row);
}

// Toggles the row and reports its new state. The selection callback is called unchecked here and
// in rowDoubleClicked, so it must not be empty.
void CElectrodeListCtrl::rowClicked(int row) {
    if (m_releasedOnSpin)
        return;
    const bool selected = !isSelectedRow(row);
    selectRow(row, selected);
    m_onElectrodeSelected(selected ? getElectrodeId(row) : ElectrodeGridModel::s_no_electrode);
}

// Unlike a single click this never unselects: a row that is off is selected and reported, and one
// that is already on is not reported again.
void CElectrodeListCtrl::rowDoubleClicked(int row) {
    if (isSelectedRow(row))
        return;
    selectRow(row, true);
    m_onElectrodeSelected(getElectrodeId(row));
}

void CElectrodeListCtrl::spin(const QModelIndex& index, bool up) {
    m_table->spin(index.row(), index.column(), up);
}

bool CElectrodeListCtrl::isOnSpinButtons(const QModelIndex& index, QPoint position) const {
    // A point outside the cells gives an invalid index, whose data is an empty QVariant and reads
    // as false.
    if (!index.data(SpinButtonDelegate::spinRole).toBool())
        return false;
    // visualRect uses viewport coordinates, the same as the mouse event's position.
    const QRect cell = visualRect(index);
    return SpinButtonDelegate::upButtonRect(cell).contains(position) ||
           SpinButtonDelegate::downButtonRect(cell).contains(position);
}

// A click on spin buttons spins the cell and leaves the selection alone.
void CElectrodeListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Must be set before the base handler runs, and is cleared after it so that it counts for this
    // one release only.
    m_releasedOnSpin = isOnSpinButtons(indexAt(position), position);
    CustomSelectGridCtrl::mouseReleaseEvent(event);
    m_releasedOnSpin = false;
}
