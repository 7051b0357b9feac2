/*
 * Moves the checked starts by the seconds typed in the field, relative to each start's own current
 * time, with changeStarts doing the loading, saving and collecting of failures.
 */
#include "viewer/document/timecorrection/BatchTimeOffset.h"

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/timecorrection/TimeCorrectionTexts.h"
#include "viewer/document/timecorrection/WholeNumber.h"

#include <optional>
#include <string>

BatchDialogTexts timeOffsetDialogTexts(AppLanguage language) {
    return {timeCorrectionText<203>(language), timeCorrectionText<61252>(language),
            timeCorrectionText<61226>(language) + " :", false};
}

std::vector<FailedStart> applyTimeOffset(ProjectFile& project, std::int64_t offset,
                                         const StartsByFile& starts) {
    // Without this return, an offset of 0 would still save each start and write an event for it.
    if (offset == 0)
        return {};
    // With -90, a start at 10:00:00 moves to 09:58:30. A refused sum throws before setStartTime
    // and save are reached, and changeStarts records the failure.
    return changeStarts(
        project, starts, "BatchChangeDateSeconds::applyTimeOffset",
        [offset](ProjectBareDeviceStatus& status) {
            // The constructor refuses a sum that does not fit.
            status.setStartTime(HighPrecisionTime(offset, status.getStartTime().toNanoseconds()));
        },
        "Change time offset : " + std::to_string(offset) + "s");
}

BatchOutcome acceptTimeOffset(ProjectFile& project, const StartCheckTree& tree,
                              const std::string& field, AppLanguage language) {
    const std::optional<std::int64_t> offset =
        field.empty() ? std::optional<std::int64_t>(0) : wholeNumber(field);
    if (!offset)
        return notWholeNumberOutcome();
    // The spin button's range is not applied here, so a typed 3600 is accepted although the button
    // stops at 100.
    return applyToCheckedStarts(tree, language, [&](const StartsByFile& starts) {
        return applyTimeOffset(project, *offset, starts);
    });
}
