#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

// What the source project of a merge gives for choosing what to copy: result
// id -> (V channel id, I channel id), channel id -> electrode ids (A, B, M,
// N), channel id -> (status id, channel index), status id -> device id and
// electrode id -> device id.
struct MergeSourceMaps {
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> resultChannels;
    std::map<std::uint64_t, std::array<std::uint64_t, 4>> channelElectrodes;
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> channelStarts;
    std::map<std::uint64_t, std::uint64_t> statusDevices;
    std::map<std::uint64_t, std::uint64_t> electrodeDevices;
};

// The source ids that a merge copies, none of them the all-ones id: the
// results asked for that the source holds; the channels asked for and those
// of these results; the electrodes of these channels; their starts, each
// with the channel indices taken there; the devices of the starts and of
// the electrodes.
struct MergeSelection {
    std::set<std::uint64_t> results;
    std::set<std::uint64_t> channels;
    std::set<std::uint64_t> electrodes;
    std::map<std::uint64_t, std::set<std::uint64_t>> statuses;
    std::set<std::uint64_t> devices;
};

// A channel that the source does not hold, or a record that names an id the
// source does not hold, fails with std::out_of_range "invalid map<K, T>
// key".
MergeSelection selectForMerge(const std::set<std::uint64_t>& channelIds,
                              const std::set<std::uint64_t>& resultIds,
                              const MergeSourceMaps& source);
