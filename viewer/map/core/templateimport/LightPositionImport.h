#pragma once

#include "commonkit/Language.h"
#include "viewer/map/core/templateimport/PositionChangeSet.h"
#include "viewer/map/core/templates/DeviceChannels.h"
#include "viewer/map/core/templates/LightTemplate.h"

#include <optional>

class ProgressCallback;

// Applies the rows of a light template to a project: each row becomes a new
// electrode of its device that takes, in the channels of the starts its
// range holds for, the place of the electrode of the same number (and, on a
// Tarkel unit, of its connector's role: a connector moves on every channel
// that uses it); a start that begins before a
// dated range keeps what it had, and later ranges override earlier ones.
// The new electrode is placed in the frame of the start (startFrame), as
// the project placed the recorded ones. Then the electrodes that no channel
// uses are removed. Rows of devices that the project lacks are skipped.
//
// All or nothing: every row is worked out before anything is written, so
// a failure (passed through) or a cancellation changes nothing.
class LightPositionImport {
public:
    LightPositionImport(ProjectFile& project, AppLanguage language);

    // False when the progress was cancelled.
    bool run(const Parser::Positions::RowsByRange& rows, ProgressCallback& progress);

private:
    void planRow(const Parser::Positions::DataRangeTime& range,
                 const Parser::Positions::PositionRow& row);
    bool rangeHolds(const Parser::Positions::DataRangeTime& range, std::uint64_t statusId) const;
    // The role that the row's electrode takes in the channel, if any.
    std::optional<ElectrodeName> roleInChannel(const Parser::Positions::PositionRow& row,
                                               std::uint64_t channelId,
                                               const QuadrupoleChoice& quadrupole) const;

    ProjectFile& m_project;
    AppLanguage m_language;
    DevicesByTypeBySerial m_devices;
    ChannelsByKindByDevice m_channels;
    PositionChangeSet m_changes;
};
