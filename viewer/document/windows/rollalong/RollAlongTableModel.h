#pragma once

#include "commonkit/Language.h"
#include "viewer/document/rollalong/RollAlongModel.h"

#include <QAbstractTableModel>

// The rows of a RollAlongModel as the five columns of the roll-along grid.
// Every change of the rows goes through here so that the grid follows it.
class RollAlongTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    RollAlongTableModel(RollAlongModel& rows, AppLanguage language, QObject* parent = nullptr);

    const RollAlongModel& rows() const { return m_rows; }
    void addRow();
    void deleteRow(int row);
    void setForm(RollAlongForm form);
    // Applies the step texts of the rows.
    void apply();
    // The checks and the records of OK; cells that are not numbers become "0".
    RollAlongAcceptance accept();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Tells the grid that any cell may have changed.
    void cellsChanged();

    RollAlongModel& m_rows;
    AppLanguage m_language;
};
