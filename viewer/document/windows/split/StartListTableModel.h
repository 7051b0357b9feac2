#pragma once

#include "commonkit/Language.h"

#include <QAbstractTableModel>

class StartListModel;

// The rows of a start list as its four columns: Keep, the device type's
// icon with the type's name as its tooltip, the device and the start. A
// click on a Keep box goes to the rows as the value the box takes: a start
// box toggles, a device box steps on to its next state (unchecked, checked,
// mixed), which the rows never leave mixed.
class StartListTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int keepColumn = 0;
    static constexpr int typeColumn = 1;
    static constexpr int deviceColumn = 2;
    static constexpr int startColumn = 3;

    StartListTableModel(AppLanguage language, QObject* parent = nullptr);

    // Shows the rows (none: an empty grid).
    void showRows(StartListModel* rows);
    // Shows every cell again after the rows changed elsewhere.
    void refresh();
    StartListModel* rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A Keep box was clicked; the ticks of any row may have changed.
    void checksClicked();

private:
    AppLanguage m_language;
    StartListModel* m_rows = nullptr;
};
