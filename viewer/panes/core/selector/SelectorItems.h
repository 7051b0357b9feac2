#pragma once

#include "commonkit/Language.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class ProjectBareDeviceStatus;
class ProjectFile;

// One entry of a selector list: its text and the whole id of the project
// object it stands for.
struct SelectorItem {
    std::string text;
    std::uint64_t id;

    bool operator==(const SelectorItem&) const = default;
};

using SelectorItems = std::vector<SelectorItem>;

// The devices of the ids by name, alphabetically (equal names by id).
SelectorItems deviceItems(ProjectFile& project, const std::set<std::uint64_t>& deviceIds);

// The starts of the ids: by start time for the I side, by status id for
// the V side.
SelectorItems startItemsByTime(ProjectFile& project, AppLanguage language,
                               const std::set<std::uint64_t>& statusIds);
SelectorItems startItemsById(ProjectFile& project, AppLanguage language,
                             const std::set<std::uint64_t>& statusIds);

// "<start time> (GMT +01:00) (n°1) >> Data: 6000 (<recording's stem>)", the
// start time on the start's clock to the millisecond.
std::string startItemText(AppLanguage language, const ProjectBareDeviceStatus& start);

// A GMT offset in seconds as "+hh:mm" or "-hh:mm".
std::string gmtOffsetText(int seconds);

// "Channel <index + 1>" for each channel of the ids, by id.
SelectorItems channelItems(ProjectFile& project, AppLanguage language,
                           const std::set<std::uint64_t>& channelIds);

// The results of the ids by the start time of their V channel's start:
// "<id> (<V start time> (GMT +01:00) - <computation>)". A result that
// cannot be read is left out and logged.
SelectorItems resultItems(ProjectFile& project, AppLanguage language,
                          const std::set<std::uint64_t>& resultIds);
