/*
 * Holds the rows of the channel grid and writes a newly picked electrode back to the project. fill
 * reads the project once into m_rows and m_choices, and data answers from these copies, so later
 * changes in the project show only after another fill. An edit takes the path setData,
 * chooseElectrode, bare channel, save, and then updates the cached row. A row whose channel id is
 * s_none is empty: it shows nothing and can't be edited.
 */
#include "viewer/map/windows/grids/ChannelGridModel.h"

#include "electrodegeometry/Quadrupole.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/map/windows/grids/DropListDelegate.h"
#include "viewer/map/windows/grids/PositionGridTexts.h"

#include <QVariantList>
#include <exception>
#include <utility>

namespace {

// The project tables a fill reads once.
struct ChannelTables {
    // The three tables are keyed by channel id; this one gives the electrodes in the order A, B,
    // M, N.
    std::map<std::uint64_t, ProjectFile::ElectrodeIds> electrodes;
    // The id of the start and the channel's index, which counts from 0 and is shown plus one.
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> startAndIndex;
    std::map<std::uint64_t, Channel_Data_t> types;
};

// Gathers the choices of the drop lists: the electrodes that belong to the device, in the
// project's order. Electrodes without a device are left out.
std::vector<std::uint64_t> deviceElectrodes(ProjectFile& project, std::uint64_t deviceId) {
    std::vector<std::uint64_t> ids;
    for (const std::uint64_t id : project.listElectrodes()) {
        const auto device = project.getProjectElectrode(id)->getProjectDevice();
        if (device && device->getId() == deviceId)
            ids.push_back(id);
    }
    return ids;
}

// Fixes the variant's type to qulonglong whatever type std::uint64_t is on the platform, so
// toULongLong gives back the full 64 bits.
QVariant idValue(std::uint64_t id) {
    return QVariant::fromValue<qulonglong>(id);
}

} // namespace

ChannelGridModel::ChannelGridModel(AppLanguage language, QObject* parent)
    : QAbstractTableModel(parent), m_language(language) {}

// Groups the wanted channels by start id and joins the groups in ascending order. If start 3 has
// current channel 10 and other channels 8 and 9, and start 5 has channel 12, the result is 10, 8,
// 9, 12. Needs a project, which fill checks beforehand.
std::vector<std::uint64_t>
ChannelGridModel::orderedChannels(std::uint64_t deviceId,
                                  const std::set<std::uint64_t>& channelIds) const {
    // Start id -> its channels of the set, current ones first.
    std::map<std::uint64_t, std::vector<std::uint64_t>> byStart;
    // The outer loop runs over the types, so the order of types in this list decides the order of
    // channels within a start.
    for (const auto& [type, devices] : m_project->listChansByStatusByDevice(false)) {
        const auto device = devices.find(deviceId);
        if (device == devices.end())
            continue;
        for (const auto& [startId, channels] : device->second) {
            for (const std::uint64_t channel : channels) {
                if (channelIds.count(channel) != 0)
                    byStart[startId].push_back(channel);
            }
        }
    }
    std::vector<std::uint64_t> ordered;
    for (const auto& [startId, channels] : byStart)
        ordered.insert(ordered.end(), channels.begin(), channels.end());
    return ordered;
}

// Replaces all rows inside one model reset. Each way out, the throwing one included, must call
// endResetModel, or the views would stay in the middle of a reset.
void ChannelGridModel::fill(std::uint64_t deviceId, std::set<std::uint64_t> channelIds) {
    TimerChrono timer;
    timer.start();
    beginResetModel();
    m_deviceId = deviceId;
    m_channelIds = std::move(channelIds);
    m_rows.clear();
    m_choices.clear();
    if (!m_project) {
        endResetModel();
        return;
    }
    try {
        m_choices = deviceElectrodes(*m_project, deviceId);
        const std::vector<std::uint64_t> ordered = orderedChannels(deviceId, m_channelIds);
        // Reading the whole tables once spares a lookup in the project for each channel and table.
        const ChannelTables tables{m_project->listChannelElectrodes(),
                                   m_project->listChannelStatusNum(), m_project->channelTypes()};
        for (const std::uint64_t channel : ordered) {
            // at throws std::out_of_range for a channel that a table lacks, which ends the fill
            // through the catch block.
            const auto& [startId, channelIndex] = tables.startAndIndex.at(channel);
            const auto start = m_project->getProjectBareStatus(startId);
            m_rows.push_back({channel, tables.types.at(channel) == Channel_Data_t::I,
                              start->getStart(),
                              QString::fromStdString(
                                  start->getStartTime().getDateTime(start->getGmtOffset(), 3)),
                              channelIndex, tables.electrodes.at(channel)});
        }
    } catch (...) {
        // Rows read before the failure stay and the rest are empty: with five ids and a failure at
        // the third channel, there are two filled rows and three empty ones.
        m_rows.resize(m_channelIds.size());
        endResetModel();
        throw;
    }
    // The row count follows the ids asked for, not the channels found: five ids with four on this
    // device give a fifth, empty row.
    m_rows.resize(m_channelIds.size());
    endResetModel();
    timer.stop();
    Journal::timer() << "CChannelListCtrl::fillGrid"
                     << " : " << timer.toString() << std::endl;
}

std::uint64_t ChannelGridModel::channelId(int row) const {
    if (!m_project || row < 0 || row >= rowCount())
        return s_none;
    return m_rows[row].channelId;
}

// Changes one of the four electrodes of a row's channel and saves the channel. Returns false for
// an empty row or another column; errors of the project pass through to setData.
bool ChannelGridModel::chooseElectrode(int row, int column, std::uint64_t electrodeId) {
    const std::uint64_t channel = channelId(row);
    if (channel == s_none || !isElectrodeColumn(column))
        return false;
    std::array<std::uint64_t, 4> electrodes = m_rows[row].electrodes;
    // Relies on the columns A, B, M and N being consecutive: bColumn gives position 1, nColumn
    // position 3.
    electrodes[column - aColumn] = electrodeId;
    const auto bareChannel = m_project->getProjectBareChannel(channel);
    Quadrupole& quadrupole = bareChannel->getQuadrupole();
    // All four are set again from the row's ids, though just one of them differs.
    quadrupole.setA(m_project->getProjectElectrode(electrodes[0]));
    quadrupole.setB(m_project->getProjectElectrode(electrodes[1]));
    quadrupole.setM(m_project->getProjectElectrode(electrodes[2]));
    quadrupole.setN(m_project->getProjectElectrode(electrodes[3]));
    bareChannel->save();
    // The cached row changes only after the save, so if a lookup or the save throws, the grid goes
    // on showing the old electrode.
    m_rows[row].electrodes = electrodes;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
    // The edited channel is reported just like a clicked one, which lets the listener follow the
    // change.
    if (m_onChannelSelected)
        m_onChannelSelected(channel);
    Journal::event() << "Update ID electrode channel " << channel << " a : " << electrodes[0]
                     << ", b : " << electrodes[1] << ", m : " << electrodes[2]
                     << ", n : " << electrodes[3] << std::endl;
    return true;
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : s_column_count;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Row& row = m_rows[index.row()];
    // Comes before the roles, so an empty row has no check box either.
    if (row.channelId == s_none)
        return {};
    // Answered for each column, so the channel can be read from whichever cell is at hand.
    if (role == channelIdRole)
        return idValue(row.channelId);
    const int column = index.column();
    // The flag is drawn as a check box without text; flags leaves out ItemIsUserCheckable, so a
    // click does not change it.
    if (column == currentColumn)
        return role == Qt::CheckStateRole ? QVariant(row.current ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    if (isElectrodeColumn(column)) {
        const std::uint64_t electrode = row.electrodes[column - aColumn];
        if (role == Qt::DisplayRole)
            return QString::number(electrode);
        if (role == electrodeIdRole)
            return idValue(electrode);
        // The delegate gets the device's electrodes as ids, the same list for each row and
        // electrode column.
        if (role == DropListDelegate::choicesRole) {
            QVariantList choices;
            for (const std::uint64_t choice : m_choices)
                choices.push_back(idValue(choice));
            return choices;
        }
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case startColumn:
        // Stored from 0 and shown from 1: index 0 reads "1".
        return QString::number(row.startIndex + 1);
    case dateColumn:
        return row.startDate;
    case channelColumn:
        return QString::number(row.channelIndex + 1);
    default:
        return {};
    }
}

bool ChannelGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !isElectrodeColumn(index.column()))
        return false;
    // Exceptions stop here, since this is called from Qt's editing code; the error is logged and
    // false reports that nothing was set.
    try {
        return chooseElectrode(index.row(), index.column(), value.toULongLong());
    } catch (const std::exception& error) {
        Journal::error() << "CChannelListCtrl::OnCellTypeNotify"
                         << " : " << error.what() << std::endl;
        return false;
    }
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Empty rows stay enabled but can't be selected or edited; channelId also gives s_none while
    // there is no project.
    if (channelId(index.row()) == s_none)
        return Qt::ItemIsEnabled;
    if (isElectrodeColumn(index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headings get no text, and the four electrode letters are the same in each language.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case currentColumn:
        return QString::fromStdString(positionGridText<13>(m_language));
    case startColumn:
        return QString::fromStdString(positionGridText<225>(m_language));
    case dateColumn:
        return QString::fromStdString(positionGridText<226>(m_language));
    case channelColumn:
        return QString::fromStdString(positionGridText<227>(m_language));
    case aColumn:
        return QStringLiteral("A");
    case bColumn:
        return QStringLiteral("B");
    case mColumn:
        return QStringLiteral("M");
    case nColumn:
        return QStringLiteral("N");
    default:
        return {};
    }
}
