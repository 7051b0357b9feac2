#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

class COmbrel2Doc;
class QTableWidget;

// The "Position" pane: where the electrodes A, B, M, N of the current
// measurement lie, one row each, in one of the four display modes of
// PositionModes.h, with the depth in the last column. It only shows.
class PositionView : public ViewerDockablePane {
public:
    PositionView(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
                 AppLanguage language, QWidget* parent = nullptr);

    // The display mode, 1 (offsets from the GPS position) until it is set.
    unsigned posDisplay() const { return m_posDisplay; }
    // Sets the mode without refreshing; the caller then refreshes the
    // headers and the list.
    void setMode(unsigned mode) { m_posDisplay = mode; }
    // Sets the mode, then refreshes the headers and the list.
    void setPosDisplay(unsigned mode);

    // The titles of the three coordinate columns for the mode; a mode beyond
    // the last changes none.
    void updateHeaders();
    // Fills the 16 value cells from the document's current channels (see
    // positionListUpdate), then fits the columns.
    void updateList();
    // Empties the 16 value cells.
    void clearList();

    QTableWidget& grid() const { return *m_grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCell(int row, int column, const std::string& text);
    void fitColumns();

    COmbrel2Doc& m_document;
    AppLanguage m_language;
    unsigned m_posDisplay = 1;
    QTableWidget* m_grid;
};
