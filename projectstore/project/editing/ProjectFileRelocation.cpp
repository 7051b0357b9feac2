#include "journal/Journal.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/editing/ContinuousSurveyTrack.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "signalcore/model/CheckedAccess.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// A raw coordinate at most this far from zero is zero.
constexpr double s_zero_coordinate = std::numeric_limits<double>::epsilon();

// Where the relocation puts an electrode: along the track before the start
// time of the earliest start that uses it, by its raw x.
struct TowedElectrode {
    double startTime = 0.0;
    double offset = 0.0;
};

// What the continuous-survey starts give the relocation: start time -> GPS
// point, and electrode id -> its place.
struct SurveyStarts {
    std::map<double, GeographicPoint> track;
    std::map<std::uint64_t, TowedElectrode> electrodes;
};

// Start time -> offset -> electrode id.
using OffsetsByStart = std::map<double, std::map<double, std::uint64_t>>;

std::runtime_error unreachable(std::uint64_t electrodeId) {
    return std::runtime_error("the position of electrode id " + std::to_string(electrodeId) +
                              " could not be reached along the track");
}

// The row of a channel's electrode; a channel without it is refused like
// the other missing links of the relocation.
Project_Electrode_t electrodeRow(const ElectrodeTable& electrodes, std::uint64_t id) {
    if (!electrodes.getKnownIds().contains(id))
        throw std::out_of_range("invalid map<K, T> key");
    return electrodes.getElectrode(id);
}

// A towed electrode lies on the track: only its raw x counts.
void warnOfRawPosition(std::uint64_t id, const Project_Electrode_t& electrode) {
    if (electrode.raw_x < 0.0)
        Journal::warning() << "electrode id " << id << "has negative offset" << std::endl;
    for (const double coordinate : {electrode.raw_y, electrode.raw_z, electrode.raw_depth}) {
        if (std::abs(coordinate) > s_zero_coordinate)
            Journal::warning() << "electrode id " << id << "has non zero non x coordinate"
                               << std::endl;
    }
}

void addElectrode(SurveyStarts& survey, std::uint64_t id, TowedElectrode place) {
    const auto [entry, added] = survey.electrodes.try_emplace(id, place);
    if (added)
        return;
    Journal::warning() << "electrode id " << id << "is associated with multiple status"
                       << std::endl;
    if (place.startTime < entry->second.startTime)
        entry->second = place;
}

class SurveyReader {
public:
    SurveyReader(const StatusTable& statuses, const ChannelTable& channels,
                 const ElectrodeTable& electrodes)
        : m_statuses(statuses), m_electrodes(electrodes),
          m_electrodes_of_channel(channels.getUsedElectrodes()),
          m_channels_of_status(channels.getByStatus()) {}

    // The starts of the set that are part of a continuous survey; the ids of
    // the others leave the set.
    SurveyStarts read(std::set<std::uint64_t>& statusIds) const {
        SurveyStarts survey;
        for (auto id = statusIds.begin(); id != statusIds.end();) {
            const ids_time_t status = m_statuses.getStatusTrimmed(*id);
            if (status.continuousSurvey == 0) {
                Journal::warning()
                    << "status id " << *id << " is not part of a continuous survey" << std::endl;
                id = statusIds.erase(id);
                continue;
            }
            addStart(survey, status);
            ++id;
        }
        return survey;
    }

private:
    void addStart(SurveyStarts& survey, const ids_time_t& status) const {
        const double startTime =
            HighPrecisionTime(status.start_time_s, status.start_time_ns).toSeconds();
        for (const auto& [index, channelId] : checkedAt(m_channels_of_status, status.ID)) {
            for (const std::uint64_t electrodeId : checkedAt(m_electrodes_of_channel, channelId)) {
                const Project_Electrode_t electrode = electrodeRow(m_electrodes, electrodeId);
                warnOfRawPosition(electrodeId, electrode);
                addElectrode(survey, electrodeId, {startTime, electrode.raw_x});
            }
        }
        survey.track.try_emplace(
            startTime, GeographicPoint(status.gps_lat, status.gps_long, status.gps_alt, 0.0));
    }

    const StatusTable& m_statuses;
    const ElectrodeTable& m_electrodes;
    const std::map<std::uint64_t, std::array<std::uint64_t, 4>> m_electrodes_of_channel;
    const std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> m_channels_of_status;
};

// Of two electrodes with the same start and offset, the lower id is placed
// and the other stays where it is. An offset that is not a number has no
// place along the track.
OffsetsByStart offsetsByStart(const std::map<std::uint64_t, TowedElectrode>& electrodes) {
    OffsetsByStart offsets;
    for (const auto& [id, place] : electrodes) {
        if (std::isnan(place.offset))
            throw unreachable(id);
        offsets[place.startTime].try_emplace(place.offset, id);
    }
    return offsets;
}

// The electrodes of each start in ascending offset, each at the distance of
// its offset step from the one before, the first from the recorder at the
// start.
std::map<std::uint64_t, GeographicPoint> placeAlong(const ContinuousSurveyTrack& track,
                                                    const OffsetsByStart& offsets) {
    std::map<std::uint64_t, GeographicPoint> locations;
    for (const auto& [startTime, electrodes] : offsets) {
        double time = startTime;
        double previousOffset = 0.0;
        for (const auto& [offset, id] : electrodes) {
            const std::optional<double> found = track.timeAtDistance(time, offset - previousOffset);
            if (!found)
                throw unreachable(id);
            time = *found;
            locations.emplace(id, track.positionAt(time));
            previousOffset = offset;
        }
    }
    return locations;
}

} // namespace

void ProjectFile::ContinuousSurveyElectrodeRelocation(std::set<std::uint64_t>& statusIds) {
    const SurveyStarts survey =
        SurveyReader(*m_statuses, *m_channels, *m_electrodes).read(statusIds);
    const ContinuousSurveyTrack track(survey.track);
    for (const auto& [id, location] : placeAlong(track, offsetsByStart(survey.electrodes))) {
        const std::shared_ptr<ProjectElectrode> electrode = getProjectElectrode(id);
        electrode->getLocation() = location;
        electrode->save();
    }
    commitChange();
}

void ProjectFile::ContinuousSurveyElectrodeRelocation() {
    std::set<std::uint64_t> statusIds = m_statuses->getKnownIds();
    ContinuousSurveyElectrodeRelocation(statusIds);
}
