#pragma once

#include "setupdialogs/widgets/dialogs/FilterChainTableModel.h"

#include <QTableView>

// The grid of the filters dialog: a click on a row's up or down arrow moves
// the row, a click on its "-" removes it, a click on its type opens the
// drop-down of the types; a key typed on a scale starts editing it with that
// key, a key typed on any other column is refused.
class FiltersListCtrl : public QTableView {
    Q_OBJECT

public:
    explicit FiltersListCtrl(AppLanguage language, QWidget* parent = nullptr);

    void addRow(const std::string& typeName, std::uint64_t scale);
    // Appends the first registered smoothing filter with scale 1.
    void addDefaultRow();
    ProcessOM::FilterList getFilters() const;

    using QTableView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void onClicked(const QModelIndex& index);

    FilterChainTableModel m_model;
};
