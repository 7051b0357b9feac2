/*
 * Finds electrodes by position with nested scans over rows already in memory. Rows and query
 * points are reduced to a common Position, and GeographicPoint::isNear measures the distance. One
 * search builds groups around a first electrode; the other two keep a best match per query whose
 * limit shrinks with each closer electrode. Row order settles ties and group membership, so rows
 * must arrive in ascending ID.
 */
#include "projectstore/storage/ElectrodeSearches.h"

#include <numeric>

namespace {

struct Position {
    double latitude;
    double longitude;
    double altitude;
    double depth;
};

Position positionOf(const Project_Electrode_t& electrode) {
    return {electrode.latitude, electrode.longitude, electrode.altitude, electrode.depth};
}

Position positionOf(const GeographicPoint& point) {
    return {point.latitude(), point.longitude(), point.altitude(), point.depth()};
}

// Whether the positions are strictly closer than `tolerance`; their distance
// is written into `distance` only then.
bool isNear(const Position& a, const Position& b, double tolerance, double& distance) {
    // Measured into a local because takeIfCloser passes its current best distance as `distance`,
    // and a miss must leave that value as it was.
    double measured = 0.0;
    if (!GeographicPoint::isNear(a.latitude, a.longitude, a.altitude, a.depth, b.latitude,
                                 b.longitude, b.altitude, b.depth, tolerance, measured))
        return false;
    distance = measured;
    return true;
}

bool isNear(const Position& a, const Position& b, double tolerance) {
    double ignored = 0.0;
    return isNear(a, b, tolerance, ignored);
}

// The match becomes the electrode when it lies strictly closer to `target`
// than the match's distance: among equally near electrodes the first stays.
void takeIfCloser(ElectrodeMatch& match, const Project_Electrode_t& electrode,
                  const Position& target) {
    // match.second is both limit and result: starting from a tolerance of 5, an electrode at 3 m
    // lowers it to 3, and later ones at 3 or 4 m are refused.
    if (isNear(positionOf(electrode), target, match.second, match.second))
        match.first = electrode.ID;
}

} // namespace

std::vector<std::set<std::uint64_t>>
coincidentElectrodes(std::span<const Project_Electrode_t> electrodes, double distance) {
    std::vector<std::set<std::uint64_t>> groups;
    if (electrodes.size() < 2)
        return groups;
    // Row indices not yet grouped, in row order. Each pass removes at least the front one, so the
    // loop ends.
    std::vector<std::size_t> pending(electrodes.size());
    std::iota(pending.begin(), pending.end(), std::size_t{0});
    while (!pending.empty()) {
        const Project_Electrode_t& first = electrodes[pending.front()];
        std::set<std::uint64_t> group{first.ID};
        std::set<std::uint64_t> devices{first.deviceID};
        std::vector<std::size_t> left;
        for (auto candidate = pending.begin() + 1; candidate != pending.end(); ++candidate) {
            const Project_Electrode_t& electrode = electrodes[*candidate];
            // Nearness counts from the first electrode, not from later members: with a limit of 5
            // and three devices' electrodes at 0, 4 and 8 m on a line, the first two form a group
            // and the third starts its own.
            if (!devices.contains(electrode.deviceID) &&
                isNear(positionOf(first), positionOf(electrode), distance)) {
                group.insert(electrode.ID);
                devices.insert(electrode.deviceID);
            } else {
                left.push_back(*candidate);
            }
        }
        groups.push_back(std::move(group));
        pending = std::move(left);
    }
    return groups;
}

std::vector<ElectrodeMatch> equivalentElectrodes(std::span<const Project_Electrode_t> electrodes,
                                                 const std::vector<ElectrodePoint>& points,
                                                 std::uint64_t deviceId, double tolerance) {
    // Seeding each match with the tolerance lets takeIfCloser treat the first candidate like any
    // later one.
    std::vector<ElectrodeMatch> matches(points.size(), {s_no_electrode, tolerance});
    for (const Project_Electrode_t& electrode : electrodes) {
        if (electrode.deviceID != deviceId)
            continue;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& [point, atInfinity] = points[i];
            if (electrode.infinity == atInfinity)
                takeIfCloser(matches[i], electrode, positionOf(point));
        }
    }
    return matches;
}

std::vector<ElectrodeMatch> equivalentElectrodes(std::span<const Project_Electrode_t> electrodes,
                                                 const std::vector<Project_Electrode_t>& records,
                                                 double tolerance, bool sameRawNumber) {
    std::vector<ElectrodeMatch> matches(records.size(), {s_no_electrode, tolerance});
    for (const Project_Electrode_t& electrode : electrodes) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Project_Electrode_t& record = records[i];
            // IDs are not compared, so a record taken from the table can match its own row.
            if (electrode.deviceID == record.deviceID && electrode.infinity == record.infinity &&
                (!sameRawNumber || electrode.raw_num == record.raw_num))
                takeIfCloser(matches[i], electrode, positionOf(record));
        }
    }
    return matches;
}
