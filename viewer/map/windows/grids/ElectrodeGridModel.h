#pragma once

#include "commonkit/Language.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>

class ProjectFile;
class ViewerPrompt;

// The rows of the electrode grid: one per electrode, in ascending id, with
// its number, raw x, y, z and depth (each shown as text and spun by 1) and
// its at-infinity flag (a check box). The id is the row's heading and lives
// in electrodeIdRole. The grid never writes to the project: every accepted
// change is handed at once, with the whole row, to onElectrodeChanged.
class ElectrodeGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr std::uint64_t s_no_electrode = std::numeric_limits<std::uint64_t>::max();
    // The electrode id of a cell's row (or of a row heading), as qulonglong.
    static constexpr int electrodeIdRole = Qt::UserRole + 2;

    enum Column { numberColumn, xColumn, yColumn, zColumn, depthColumn, infinityColumn };
    static constexpr int s_column_count = 6;

    using ElectrodeChanged = std::function<void(const std::uint64_t& id, const int& number,
                                                const double& x, const double& y, const double& z,
                                                const double& depth, const bool& atInfinity)>;

    ElectrodeGridModel(std::shared_ptr<ProjectFile> project, ElectrodeChanged onElectrodeChanged,
                       ViewerPrompt& prompt, AppLanguage language, QObject* parent = nullptr);

    // Rebuilds the rows from the electrodes of the ids, in ascending order.
    // An electrode that cannot be read is logged and keeps an empty row.
    // Without a project the rows stay as they are.
    void fill(const std::set<std::uint64_t>& ids);
    // The electrode of a row; s_no_electrode for a row that holds none.
    std::uint64_t electrodeId(int row) const;
    // The first row of the electrode, or -1.
    int rowOfElectrode(std::uint64_t id) const;

    // A spin button of a number cell: the cell's value (0 when its text is
    // no number) plus or minus 1, the row then reported. The electrode
    // number stays at 0 or above: at 0, a spin down changes nothing.
    void spin(int row, int column, bool up);
    // Whether a typed character may enter a number cell.
    static bool acceptsCharacter(QChar character);
    // The end of typing in a number cell: a number replaces the cell's value
    // and the row is reported; any other text is refused with the message
    // "<text> is not a valid number". An electrode number must be a whole
    // number from 0 up (a fraction is cut to its whole part).
    bool finishEdit(int row, int column, const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The heading of the row headings' column.
    QString cornerTitle() const;

private:
    struct Row {
        std::uint64_t id = s_no_electrode;
        std::array<QString, 5> cells;
        bool atInfinity = false;
    };

    Row readRow(std::uint64_t id) const;
    double cellValue(const Row& row, int column) const;
    void setCell(int row, int column, const QString& text);
    void report(int row) const;

    std::shared_ptr<ProjectFile> m_project;
    ElectrodeChanged m_onElectrodeChanged;
    ViewerPrompt& m_prompt;
    AppLanguage m_language;
    std::vector<Row> m_rows;
};
