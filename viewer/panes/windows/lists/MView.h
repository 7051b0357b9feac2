#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <cstddef>

class AdjustedEditCtrl;
class AdjustedListCtrl;
class COmbrel2Doc;

// A chargeability-window pane: the rows M1, M2, ... of the decay (decay
// true) or the rising windows of the document's current result, each window's
// chargeability in mV/V with its error as tooltip. It starts with 20 empty
// rows; from the first result on it holds one row per window.
class MView : public ViewerDockablePane {
public:
    MView(const QString& caption, CChildFrame* owner, COmbrel2Doc& document, AppLanguage language,
          bool decay, QWidget* parent = nullptr);

    // Refreshes the rows from the current result; without one, empties them.
    // Exceptions of the result are thrown on.
    void updateValues();
    // Empties the text and tooltip of every row, keeping their count.
    void clearValues();

    bool isDecay() const { return m_decay; }
    std::size_t rowCount() const;
    AdjustedEditCtrl& row(std::size_t index) const;
    AdjustedListCtrl& list() const { return *m_list; }

private:
    void resizeRows(std::size_t count);

    COmbrel2Doc& m_document;
    AppLanguage m_language;
    bool m_decay;
    AdjustedListCtrl* m_list;
};
