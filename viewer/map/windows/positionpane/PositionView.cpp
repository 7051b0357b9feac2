/*
 * Shows electrode positions in a fixed 4 by 4 table filled from the document. A mode change goes
 * through the headers first and then the list. positionColumnTitles and positionListUpdate decide
 * what to show, and the code here carries their answers into the table. Refreshing, clearing and
 * resizing all end in fitColumns, so the widths follow both the texts and the room.
 */
#include "viewer/map/windows/positionpane/PositionView.h"

#include "viewer/map/core/positionpane/PositionListUpdate.h"
#include "viewer/map/core/positionpane/PositionModes.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace {

constexpr int s_cells = 4;
// The room the docking frame takes around a docked pane.
constexpr int s_docked_margin = 20;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

PositionView::PositionView(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
                           AppLanguage language, QWidget* parent)
    : ViewerDockablePane(caption, owner, parent), m_document(document), m_language(language),
      m_grid(new QTableWidget(s_cells, s_cells)) {
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    QStringList rowNames;
    for (const char* name : s_electrode_row_names) {
        rowNames << name;
    }
    m_grid->setVerticalHeaderLabels(rowNames);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setHorizontalHeaderItem(3, new QTableWidgetItem(qText(depthColumnTitle(language))));
    // QTableWidget returns null from item() for a cell that was never given one, and setCell
    // writes through that pointer, so all 16 items are made before anything is filled.
    for (int row = 0; row < s_cells; ++row) {
        for (int column = 0; column < s_cells; ++column) {
            m_grid->setItem(row, column, new QTableWidgetItem);
        }
    }
    setWidget(m_grid);
    updateHeaders();
}

void PositionView::setPosDisplay(unsigned mode) {
    m_posDisplay = mode;
    updateHeaders();
    updateList();
}

void PositionView::updateHeaders() {
    // No titles means the headings of the previous mode stay. The table owns its header items and
    // deletes the one being replaced.
    if (const auto titles = positionColumnTitles(m_language, m_posDisplay)) {
        for (int column = 0; column < 3; ++column) {
            m_grid->setHorizontalHeaderItem(column, new QTableWidgetItem(qText((*titles)[column])));
        }
    }
    fitColumns();
}

void PositionView::updateList() {
    const PositionListUpdate update = positionListUpdate(m_document, m_posDisplay, m_language);
    switch (update.action) {
    case PositionListUpdate::Action::clear:
        // clearList fits the columns itself, hence the return past the call below.
        clearList();
        return;
    case PositionListUpdate::Action::fill:
        for (int row = 0; row < s_cells; ++row) {
            for (int column = 0; column < s_cells; ++column) {
                setCell(row, column, update.cells[row][column]);
            }
        }
        break;
    case PositionListUpdate::Action::keep:
        break;
    }
    fitColumns();
}

void PositionView::clearList() {
    for (int row = 0; row < s_cells; ++row) {
        for (int column = 0; column < s_cells; ++column) {
            setCell(row, column, "");
        }
    }
    fitColumns();
}

void PositionView::resizeEvent(QResizeEvent* event) {
    ViewerDockablePane::resizeEvent(event);
    fitColumns();
}

void PositionView::setCell(int row, int column, const std::string& text) {
    m_grid->item(row, column)->setText(qText(text));
}

// The columns take their texts' widths, and share the room left when they
// need less than the grid has. The pane keeps room for the headings, the
// first column and a row.
void PositionView::fitColumns() {
    // Drops the Stretch mode an earlier call may have left, so that the widths measured next come
    // from the texts.
    QHeaderView& header = *m_grid->horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Interactive);
    m_grid->resizeColumnsToContents();
    // Read before any stretching: a stretched width would raise the minimum size with the pane and
    // keep it from shrinking again.
    const int firstColumn = m_grid->columnWidth(0);
    int total = 0;
    for (int column = 0; column < s_cells; ++column) {
        total += m_grid->columnWidth(column);
    }
    // Text widths of 60, 50, 50 and 70 make 230: in a viewport of 400 the columns stretch to 100
    // each, while in one of 200 they keep their widths and the grid scrolls.
    if (total < m_grid->viewport()->width()) {
        header.setSectionResizeMode(QHeaderView::Stretch);
    }
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int docked = isFloating() ? 0 : s_docked_margin;
    m_grid->setMinimumSize(m_grid->verticalHeader()->width() + firstColumn + 2 * scrollBar,
                           header.height() + m_grid->rowHeight(0) + scrollBar + docked);
}
