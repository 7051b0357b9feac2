#include "viewer/document/timecorrection/BatchGmtOffset.h"

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/timecorrection/TimeCorrectionTexts.h"
#include "viewer/document/timecorrection/WholeNumber.h"

#include <optional>
#include <string>

BatchDialogTexts gmtDialogTexts(AppLanguage language) {
    return {timeCorrectionText<63>(language), timeCorrectionText<202>(language),
            timeCorrectionText<204>(language) + " :", true};
}

std::vector<FailedStart> applyGmtOffset(ProjectFile& project, int hours,
                                        const StartsByFile& starts) {
    // The offset replaces the old one instead of adding to it, so applying the same hours again
    // leaves the same value; -5 hours store -18000.
    return changeStarts(
        project, starts, "BatchChangeGMT::applyGmtOffset",
        [hours](ProjectBareDeviceStatus& status) { status.setGmtOffset(hours * 3600); },
        "Change GMT offset : " + std::to_string(hours) + "h");
}

BatchOutcome acceptGmtOffset(ProjectFile& project, const StartCheckTree& tree,
                             const std::string& field, AppLanguage language) {
    const std::optional<std::int64_t> hours = wholeNumber(field);
    if (!hours)
        return notWholeNumberOutcome();
    // Compared while still 64-bit, so a huge number is refused before the cast to int below could
    // alter it. Both limits are accepted.
    if (*hours < batchSpinMinimum || *hours > batchSpinMaximum)
        return outOfRangeOutcome(batchSpinMinimum, batchSpinMaximum);
    return applyToCheckedStarts(tree, language, [&](const StartsByFile& starts) {
        return applyGmtOffset(project, static_cast<int>(*hours), starts);
    });
}
