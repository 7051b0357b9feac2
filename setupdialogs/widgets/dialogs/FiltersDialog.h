#pragma once

#include "setupdialogs/configuration/ProcessOM.h"
#include "setupdialogs/widgets/CDllDialog.h"

class FiltersListCtrl;
class QToolButton;

// Edits a chain of smoothing filters in a grid (FiltersListCtrl), with an
// Add button above it. The list is a copy: OK replaces it with the grid's
// rows, Cancel leaves it as given.
class FiltersDialog : public CDllDialog {
    Q_OBJECT

public:
    FiltersDialog(AppLanguage language, const ProcessOM::FilterList& filters,
                  QWidget* parent = nullptr);

    // After OK the edited list, otherwise the list given.
    const ProcessOM::FilterList& getDataFilter() const { return m_filters; }

    FiltersListCtrl* getGrid() const { return m_grid; }
    QToolButton* getAddButton() const { return m_add; }

    void accept() override;

private:
    ProcessOM::FilterList m_filters;
    FiltersListCtrl* m_grid;
    QToolButton* m_add;
};
