#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

class AdjustedEditCtrl;
class AdjustedListCtrl;
class COmbrel2Doc;

// The "Actives options" pane: the ten processing options that apply to what
// the project window shows, read-only (ActiveOptionRows.h). Its values stay
// empty until the first refresh.
class ActivateOptions : public ViewerDockablePane {
public:
    ActivateOptions(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
                    AppLanguage language, QWidget* parent = nullptr);

    // Refreshes the ten values from the document and the frame.
    void UpdateValues();

    AdjustedEditCtrl& row(unsigned index) const;
    AdjustedListCtrl& list() const { return *m_list; }

private:
    COmbrel2Doc& m_document;
    AppLanguage m_language;
    AdjustedListCtrl* m_list;
};
