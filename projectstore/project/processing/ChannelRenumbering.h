#pragma once

#include "electrodegeometry/DeviceType.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/processing/AssociatiedIV.h"

#include <compare>
#include <cstdint>
#include <map>
#include <utility>

class ProjectFile;

// The ids that a project's channels with samples, their starts and their
// devices take when a repack numbers the records anew. A channel is known
// by what the repack keeps of it: its device's type, serial and user
// serial, its start's start time and sample count, and its index in that
// start.
class ChannelRenumbering {
public:
    // Names every channel with samples of `file` as it is before the repack.
    explicit ChannelRenumbering(ProjectFile& file);

    // Finds the named channels again in `file` as it is after the repack;
    // std::runtime_error "channel <id> is not in the repacked project" when
    // one of them is not there.
    void findAgain(ProjectFile& file);

    // The map with every device, start and channel under its new id; an id
    // that was not named gives std::out_of_range.
    AssociatiedIV::ChannelMap renumbered(const AssociatiedIV::ChannelMap& channels) const;

    // What names a channel whatever its ids.
    struct Name {
        DeviceType_t type;
        std::pair<std::uint16_t, std::uint16_t> serials;
        HighPrecisionTime startTime;
        std::uint64_t samples;
        std::uint64_t index;

        auto operator<=>(const Name&) const = default;
    };
    // The ids under which a file holds a named channel.
    struct Ids {
        std::uint64_t device;
        std::uint64_t status;
        std::uint64_t channel;
    };

private:
    // Old channel id -> its name, its old ids.
    std::map<std::uint64_t, std::pair<Name, Ids>> m_before;
    // Old id -> new id.
    std::map<std::uint64_t, std::uint64_t> m_devices;
    std::map<std::uint64_t, std::uint64_t> m_statuses;
    std::map<std::uint64_t, std::uint64_t> m_channels;
};
