/*
 * Turns sets of project object ids into the text and id pairs that the selector's lists show. Each
 * builder looks its ids up in the project, composes a text and keeps the id beside it. The ids
 * come in a std::set, so they arrive ascending and without duplicates, and that order survives
 * where no sort follows or where sort keys tie. Starts and results share one time format and one
 * sort by time.
 */
#include "viewer/panes/core/selector/SelectorItems.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "setupdialogs/enumerations/ResultComputationText.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/BareIV_Channel.h"
#include "viewer/panes/core/selector/SelectorTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <tuple>
#include <utility>

namespace {

// The file name of a recording without folder and extension, whichever
// separator the path was written with.
std::string stemOf(const std::string& path) {
    // The last separator of either kind and then the last dot count: "C:\rec\a.b.dat" gives "a.b".
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot in first place belongs to the name, so ".dat" stays whole instead of becoming empty.
    if (dot != std::string::npos && dot != 0)
        name.erase(dot);
    return name;
}

std::string timeWithGmt(AppLanguage language, const HighPrecisionTime& time, int gmtOffset) {
    return time.getDateTime(gmtOffset, 3) + " (" + selectorText<204>(language) + " " +
           gmtOffsetText(gmtOffset) + ")";
}

// The time travels beside the item because the text cannot serve as a sort key: it shows each
// start on its own GMT offset.
struct TimedItem {
    HighPrecisionTime time;
    SelectorItem item;
};

SelectorItems byTime(std::vector<TimedItem> timed) {
    // Stable, so entries with equal times keep the ascending id order they were collected in.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const TimedItem& a, const TimedItem& b) { return a.time < b.time; });
    SelectorItems items;
    for (TimedItem& entry : timed)
        items.push_back(std::move(entry.item));
    return items;
}

std::vector<TimedItem> timedStarts(ProjectFile& project, AppLanguage language,
                                   const std::set<std::uint64_t>& statusIds) {
    std::vector<TimedItem> starts;
    for (const std::uint64_t id : statusIds) {
        // Nothing is caught here: an exception from one id ends the whole fill, unlike in
        // resultItems.
        const auto status = project.getProjectBareStatus(id);
        starts.push_back({status->getStartTime(), {startItemText(language, *status), id}});
    }
    return starts;
}

// Falls back to 0, shown as "+00:00", when the result has no V channel or the channel has no
// status.
int gmtOffsetOfVStart(const InjectionResult& result) {
    const auto channel = result.getVChan();
    if (!channel)
        return 0;
    const auto status = channel->getBareDeviceStatus();
    return status ? status->getGmtOffset() : 0;
}

} // namespace

SelectorItems deviceItems(ProjectFile& project, const std::set<std::uint64_t>& deviceIds) {
    SelectorItems items;
    for (const std::uint64_t id : deviceIds)
        items.push_back({project.getProjectDevice(id)->getName(), id});
    // Names compare byte by byte, so "Zeta" comes before "alpha".
    std::stable_sort(items.begin(), items.end(),
                     [](const SelectorItem& a, const SelectorItem& b) { return a.text < b.text; });
    return items;
}

SelectorItems startItemsByTime(ProjectFile& project, AppLanguage language,
                               const std::set<std::uint64_t>& statusIds) {
    return byTime(timedStarts(project, language, statusIds));
}

SelectorItems startItemsById(ProjectFile& project, AppLanguage language,
                             const std::set<std::uint64_t>& statusIds) {
    SelectorItems items;
    for (TimedItem& start : timedStarts(project, language, statusIds))
        items.push_back(std::move(start.item));
    return items;
}

std::string startItemText(AppLanguage language, const ProjectBareDeviceStatus& start) {
    // The start index counts from 0 and is shown from 1: index 0 reads as number 1.
    return timeWithGmt(language, start.getStartTime(), start.getGmtOffset()) + " (" +
           selectorText<78>(language) + std::to_string(start.getStart() + 1) + ") >> " +
           selectorText<20>(language) + ": " + std::to_string(start.getNsample()) + " (" +
           stemOf(start.getOrigFile()) + ")";
}

std::string gmtOffsetText(int seconds) {
    // The sign is written separately from the magnitude, because an offset under one hour has 0
    // hours and would lose it: -1800 must give "-00:30".
    const long magnitude = std::labs(static_cast<long>(seconds));
    char text[16];
    // For -12600 the magnitude 12600 gives 3 hours and a rest of 1800, thus 30 minutes: "-03:30".
    // Seconds beyond a full minute are dropped.
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", seconds < 0 ? '-' : '+', magnitude / 3600,
                  magnitude % 3600 / 60);
    return text;
}

SelectorItems channelItems(ProjectFile& project, AppLanguage language,
                           const std::set<std::uint64_t>& channelIds) {
    SelectorItems items;
    for (const std::uint64_t id : channelIds) {
        const auto channel = project.getProjectBareChannel(id);
        // No sort follows, so the list is in id order even where the channel numbers run
        // differently.
        items.push_back(
            {selectorText<149>(language) + " " + std::to_string(channel->getChannel() + 1), id});
    }
    return items;
}

SelectorItems resultItems(ProjectFile& project, AppLanguage language,
                          const std::set<std::uint64_t>& resultIds) {
    std::vector<TimedItem> results;
    for (const std::uint64_t id : resultIds) {
        // The try stands inside the loop, so a result that throws loses just its own entry and the
        // loop goes on with the next id.
        try {
            const auto result = project.getProjectResult(id);
            // The offset affects the text alone; the sort below uses the start time itself.
            const int gmtOffset = gmtOffsetOfVStart(*result);
            const HighPrecisionTime start = result->getVStartTime();
            results.push_back(
                {start,
                 {std::to_string(result->getId()) + " (" + timeWithGmt(language, start, gmtOffset) +
                      " - " + toString(result->getComputationType()) + ")",
                  id}});
        } catch (const std::exception& error) {
            Journal::error() << "DataSelector::fillResultComboBox"
                             << " : Fail get result id = " << id << " (" << error.what() << ")"
                             << std::endl;
        }
    }
    return byTime(std::move(results));
}
