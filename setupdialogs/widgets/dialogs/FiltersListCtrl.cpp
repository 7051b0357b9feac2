/*
 * Joins the table model, the editor delegate and the mouse and keyboard rules into one view. Rows
 * added by the dialog go straight to the model, and the filters are read back from the model's
 * chain. Clicks are sorted by column into moves, removal or opening the type editor.
 */
#include "setupdialogs/widgets/dialogs/FiltersListCtrl.h"

#include "setupdialogs/widgets/dialogs/FiltersDelegate.h"

#include <QHeaderView>

FiltersListCtrl::FiltersListCtrl(AppLanguage language, QWidget* parent)
    : QTableView(parent), m_model(language) {
    setModel(&m_model);
    setItemDelegate(new FiltersDelegate(this));
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setSelectionMode(SingleSelection);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The model has to be set by now, because the header's sections come from it. This follows the
    // call for all sections, which would otherwise override the stretch.
    header->setSectionResizeMode(FilterChainTableModel::Type, QHeaderView::Stretch);
    connect(this, &QAbstractItemView::clicked, this, &FiltersListCtrl::onClicked);
}

void FiltersListCtrl::addRow(const std::string& typeName, std::uint64_t scale) {
    m_model.addRow(typeName, scale);
}

void FiltersListCtrl::addDefaultRow() {
    m_model.addDefaultRow();
}

ProcessOM::FilterList FiltersListCtrl::getFilters() const {
    return m_model.chain().getFilters();
}

bool FiltersListCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The type is chosen from the drop-down, never typed.
    if (trigger == AnyKeyPressed && index.column() == FilterChainTableModel::Type) {
        return false;
    }
    return QTableView::edit(index, trigger, event);
}

// Acts on the release of the button, as QAbstractItemView::clicked does.
void FiltersListCtrl::onClicked(const QModelIndex& index) {
    switch (index.column()) {
    case FilterChainTableModel::MoveUp:
        m_model.moveUp(index.row());
        break;
    case FilterChainTableModel::MoveDown:
        m_model.moveDown(index.row());
        break;
    case FilterChainTableModel::Type:
        // The one-argument edit does not pass AnyKeyPressed as its trigger, so the refusal of
        // typed keys above does not stop the drop-down from opening.
        edit(index);
        break;
    case FilterChainTableModel::Remove:
        m_model.remove(index.row());
        break;
    // A single click on a scale does nothing here; its editor opens on a double click, the edit
    // key or a typed character.
    default:
        break;
    }
}
