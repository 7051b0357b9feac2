/*
 * Builds the lists of starts by turning each status into a text or a number, keeping the first
 * start that gives it, and sorting the result by text. The two position lists share distinctTexts
 * and differ only in the text function they pass; the orientation list drops duplicates on the
 * number itself.
 */
#include "viewer/map/core/globalgrid/StartChoices.h"

#include "commonkit/TextUtilities.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"

#include <algorithm>
#include <functional>
#include <locale>
#include <set>
#include <sstream>

namespace {

// Compares characters, not values, so "102.750000" comes before "45.000000".
template <class Choice> void sortByText(std::vector<Choice>& choices) {
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& left, const Choice& right) {
        return left.text < right.text;
    });
}

std::vector<StartChoice>
distinctTexts(ProjectFile* project,
              const std::function<std::string(const ProjectBareDeviceStatus&)>& textOf) {
    std::vector<StartChoice> choices;
    if (!project)
        return choices;
    std::set<std::string> listed;
    for (const std::uint64_t statusId : project->listStatus()) {
        std::string text = textOf(*project->getProjectBareStatus(statusId));
        // insert takes a copy here, so the text is still whole when it is moved into the choice.
        if (listed.insert(text).second)
            choices.push_back({std::move(text), statusId});
    }
    sortByText(choices);
    return choices;
}

std::string latLongText(const ProjectBareDeviceStatus& status) {
    std::ostringstream text;
    // The classic locale keeps the dot as decimal separator whatever the global locale is.
    text.imbue(std::locale::classic());
    text << status.getGps().latitude() << ", " << status.getGps().longitude();
    return text.str();
}

double shownOrientation(const ProjectBareDeviceStatus& status) {
    const double shown = status.getRawOrientation() + 90.0;
    // A recorded -120 gives -30 and is shown as 330; 12.75 gives 102.75 and stays as it is.
    return shown < 0.0 ? shown + 360.0 : shown;
}

} // namespace

std::vector<StartChoice> startLatLongChoices(ProjectFile* project) {
    return distinctTexts(project, latLongText);
}

std::vector<StartChoice> startUtmChoices(ProjectFile* project) {
    return distinctTexts(project, [](const ProjectBareDeviceStatus& status) {
        return status.getGps().getUTMUPSRepresentation();
    });
}

std::vector<OrientationChoice> startOrientationChoices(ProjectFile* project) {
    std::vector<OrientationChoice> choices;
    if (!project)
        return choices;
    std::set<double> listed;
    for (const std::uint64_t statusId : project->listStatus()) {
        const double orientation = shownOrientation(*project->getProjectBareStatus(statusId));
        if (listed.insert(orientation).second)
            choices.push_back({CommonKit::fixedText(orientation, 6), orientation});
    }
    sortByText(choices);
    return choices;
}
