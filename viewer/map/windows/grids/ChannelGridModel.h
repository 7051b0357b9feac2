#pragma once

#include "commonkit/Language.h"

#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>

class ProjectFile;

// The rows of the channel grid: the channels of one device, start by start
// in ascending start id, current channels before voltage channels and each
// kind in ascending id; each row shows whether the channel is a current
// one, its start number and date, its channel number and the electrodes A,
// B, M and N of its quadrupole, each picked from a drop list of the
// device's electrodes. A pick is written to the project at once. Ids live in
// channelIdRole and electrodeIdRole (qulonglong), never read back from text.
class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();
    static constexpr int channelIdRole = Qt::UserRole + 3;
    // The electrode id of an A, B, M or N cell is also its edit value.
    static constexpr int electrodeIdRole = Qt::EditRole;

    enum Column {
        currentColumn,
        startColumn,
        dateColumn,
        channelColumn,
        aColumn,
        bColumn,
        mColumn,
        nColumn
    };
    static constexpr int s_column_count = 8;

    using ChannelSelected = std::function<void(const std::uint64_t& channelId)>;

    ChannelGridModel(AppLanguage language, QObject* parent = nullptr);

    void setProject(std::shared_ptr<ProjectFile> project) { m_project = std::move(project); }
    void setOnChannelSelected(ChannelSelected onChannelSelected) {
        m_onChannelSelected = std::move(onChannelSelected);
    }

    // Rebuilds the rows from the channels of the device that are among the
    // ids. The grid has one row per id: a channel of another device leaves
    // an empty row at the end. A channel missing from the project's tables
    // throws std::out_of_range, the rows made before it shown. Without a
    // project the grid is emptied.
    void fill(std::uint64_t deviceId, std::set<std::uint64_t> channelIds);
    // The channel of a row; s_none for an empty row or without a project.
    std::uint64_t channelId(int row) const;
    // The electrode ids the drop lists offer, ascending.
    const std::vector<std::uint64_t>& electrodeChoices() const { return m_choices; }

    // An electrode picked for one of A, B, M, N of a row: the channel's four
    // electrodes become those of the row's four cells, the channel is saved
    // once and reported to onChannelSelected. False, and nothing done, for a
    // row without a channel. The project's failures pass through.
    bool chooseElectrode(int row, int column, std::uint64_t electrodeId);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // An electrode id (qulonglong) in an A, B, M or N cell picks it; a
    // failure is logged and shown nowhere else, the cell unchanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        std::uint64_t channelId = s_none;
        bool current = false;
        std::uint64_t startIndex = 0;
        QString startDate;
        std::uint64_t channelIndex = 0;
        std::array<std::uint64_t, 4> electrodes{};
    };

    std::vector<std::uint64_t> orderedChannels(std::uint64_t deviceId,
                                               const std::set<std::uint64_t>& channelIds) const;
    static bool isElectrodeColumn(int column) { return column >= aColumn && column <= nColumn; }

    AppLanguage m_language;
    std::shared_ptr<ProjectFile> m_project;
    ChannelSelected m_onChannelSelected;
    std::set<std::uint64_t> m_channelIds;
    std::uint64_t m_deviceId = s_none;
    std::vector<std::uint64_t> m_choices;
    std::vector<Row> m_rows;
};
