/*
 * Turns the rows of a light template into a plan of changes and writes that plan at the end. run
 * hands each row to planRow, which plans one new electrode, walks the channels of its device and
 * puts the electrode in the role that roleInChannel finds. The rows share one change set, so a
 * later row sees what the earlier ones planned and can replace it.
 */
#include "viewer/map/core/templateimport/LightPositionImport.h"

#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "platform/chronokit/TimerChrono.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/map/core/templateimport/ElectrodeFrame.h"
#include "viewer/map/core/templateimport/ImportTexts.h"

#include <algorithm>
#include <climits>

using Parser::Positions::DataRangeTime;
using Parser::Positions::PositionRow;
using Parser::Positions::RowsByRange;

namespace {

// The electrode numbers 0 to 4 of a "v tarkel" unit and 0 to 3 of an
// "i tarkel" unit are its connectors CA, CB, P1, P2 and P3.
bool isConnector(const PositionRow& row) {
    return (row.deviceType == DeviceType_t::VTarkel && row.electrodeNumber <= 4) ||
           (row.deviceType == DeviceType_t::ITarkel && row.electrodeNumber <= 3);
}

// The role of a connector in the channel of that number (counted from 0)
// of its unit: CA is A and CB is B of every channel; P1 and P2 are M and N
// of channel 0, P2 and P3 M and N of channel 1.
std::optional<ElectrodeName> connectorRole(std::uint32_t connector, std::uint64_t channelNumber) {
    // An empty result sends the caller on to match by number. Connector 3, for example, is N of
    // channel 0 and M of channel 1, but gives nothing for channel 2.
    switch (connector) {
    case 0:
        return ElectrodeName::A;
    case 1:
        return ElectrodeName::B;
    case 2:
        return channelNumber == 0 ? std::optional(ElectrodeName::M) : std::nullopt;
    case 3:
        if (channelNumber == 0)
            return ElectrodeName::N;
        return channelNumber == 1 ? std::optional(ElectrodeName::M) : std::nullopt;
    case 4:
        return channelNumber == 1 ? std::optional(ElectrodeName::N) : std::nullopt;
    default:
        return std::nullopt;
    }
}

std::array<double, 4> rawOf(const PositionRow& row) {
    return {row.x, row.y, row.z, row.depth};
}

int rowCount(const RowsByRange& rows) {
    std::size_t count = 0;
    for (const auto& [range, ofRange] : rows)
        count += ofRange.size();
    // The progress range takes an int, so a larger count is capped before the cast.
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

} // namespace

LightPositionImport::LightPositionImport(ProjectFile& project, AppLanguage language)
    : m_project(project), m_language(language), m_devices(project.listDeviceByTypeBySerial()),
      m_channels(project.listChansByStatusByDevice(false)), m_changes(project) {}

bool LightPositionImport::run(const RowsByRange& rows, ProgressCallback& progress) {
    if (rows.empty())
        return true;
    TimerChrono timer;
    timer.start();
    progress.SetBarText(importPositionsText(m_language));
    progress.SetMarquee(false);
    progress.SetRange(0, rowCount(rows), 1);
    progress.SetPos(0);
    for (const auto& [range, ofRange] : rows) {
        for (const PositionRow& row : ofRange) {
            // Until apply runs only the plan has changed, so leaving here keeps the project as it
            // was.
            if (progress.IsCancelled())
                return false;
            planRow(range, row);
            progress.Step();
        }
    }
    // Catches a cancellation made during the last row. This is the last time it is asked; the
    // writing below runs to its end.
    if (progress.IsCancelled())
        return false;
    // The clean-up must follow apply, because the replaced electrodes lose their channels only
    // there.
    m_changes.apply();
    m_project.cleanupElectrodes();
    Journal::timer() << "Parser::Positions::LightTemplate::importPositions"
                     << " : " << timer.toString() << std::endl;
    return true;
}

void LightPositionImport::planRow(const DataRangeTime& range, const PositionRow& row) {
    const std::optional<std::uint64_t> deviceId =
        findDevice(m_devices, row.deviceType, row.serialNumber, row.fileNumber);
    if (!deviceId)
        return;
    // The location stays a default for now, since the frame depends on the start. setState fills
    // it in once a channel takes the electrode.
    const ElectrodeChoice electrode =
        m_changes.create(*deviceId, {row.electrodeNumber, rawOf(row), GeographicPoint(), false});
    for (const DeviceChannel& channel : channelsOfDevice(m_channels, *deviceId)) {
        if (!rangeHolds(range, channel.statusId))
            continue;
        // This is a reference into the plan, so the assignment below edits what apply will write.
        QuadrupoleChoice& quadrupole = m_changes.quadrupoleOf(channel.channelId);
        // The role has to be found before the slot is overwritten, as the search compares the
        // numbers held there.
        const std::optional<ElectrodeName> role = roleInChannel(row, channel.channelId, quadrupole);
        if (!role)
            continue;
        quadrupole[electrodeIndex(*role)] = electrode;
        m_changes.setState(electrode, locatedState(row.electrodeNumber, rawOf(row),
                                                   startFrame(m_project, channel.statusId)));
    }
}

bool LightPositionImport::rangeHolds(const DataRangeTime& range, std::uint64_t statusId) const {
    if (range.isPlaceholder())
        return true;
    const std::shared_ptr<ProjectBareDeviceStatus> status =
        m_project.getProjectBareStatus(statusId);
    // The range is given in the unit's clock time, so the status's GMT offset is applied before
    // comparing. With an offset of 3600, 01:01:00 becomes 00:01:00 UTC: a start at 00:02:00 takes
    // the range, one at 00:00:00 does not. A start at exactly the range's time takes it.
    return HighPrecisionTime::fromTm(range.toTm(), status->getGmtOffset()) <=
           status->getStartTime();
}

std::optional<ElectrodeName>
LightPositionImport::roleInChannel(const PositionRow& row, std::uint64_t channelId,
                                   const QuadrupoleChoice& quadrupole) const {
    if (isConnector(row)) {
        if (const std::optional<ElectrodeName> role = connectorRole(
                row.electrodeNumber, m_project.getProjectBareChannel(channelId)->getChannel()))
            return role;
    }
    // A connector that a channel other than its own uses, and every other
    // electrode, moves wherever its number is held.
    for (const ElectrodeName role : s_quadrupole_roles) {
        // The number is read through the change set, so it is the planned one where an earlier row
        // replaced the electrode. The first match in the order A, B, M, N wins, and an empty role
        // is passed over.
        const std::optional<ElectrodeState> held =
            m_changes.stateOf(quadrupole[electrodeIndex(role)]);
        if (held && held->number == row.electrodeNumber)
            return role;
    }
    return std::nullopt;
}
