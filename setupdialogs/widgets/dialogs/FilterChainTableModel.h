#pragma once

#include "setupdialogs/widgets/dialogs/FilterChainModel.h"

#include <QAbstractTableModel>
#include <QStringList>

// The rows of a FilterChainModel as the five columns of the filters grid:
// move up, move down, the filter type (chosen from a drop-down), the scale
// (typed, with its hint as tooltip) and remove.
class FilterChainTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { MoveUp, MoveDown, Type, Scale, Remove, ColumnCount };
    // The names offered for the type of a row, as a QStringList.
    static constexpr int s_choicesRole = Qt::UserRole;

    explicit FilterChainTableModel(AppLanguage language, QObject* parent = nullptr);

    const FilterChainModel& chain() const { return m_chain; }
    void addRow(const std::string& typeName, std::uint64_t scale);
    void addDefaultRow();
    void moveUp(int row);
    void moveDown(int row);
    void remove(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant display(const QModelIndex& index) const;
    // Applies a change of the rows that may reorder or drop any of them.
    template <typename Change> void changeRows(Change change);

    FilterChainModel m_chain;
    QStringList m_headings;
};
