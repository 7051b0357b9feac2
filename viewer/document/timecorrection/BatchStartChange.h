#pragma once

#include "commonkit/Language.h"
#include "viewer/document/timecorrection/StartCheckTree.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <functional>
#include <string>
#include <vector>

class ProjectBareDeviceStatus;
class ProjectFile;

// A start that a change could not be written to, and why.
struct FailedStart {
    Paths start;
    std::string reason;
};

// The range of the batch dialogs' spin button.
inline constexpr int batchSpinMinimum = -100;
inline constexpr int batchSpinMaximum = 100;

// The texts of a batch correction dialog and the style of its value field.
struct BatchDialogTexts {
    std::string title;
    std::string unit;
    std::string label; // with its " :"
    bool digitsOnly = false;
};

// What OK of a batch correction dialog leads to.
struct BatchOutcome {
    bool closeWithOk = false; // false: the value was refused, the dialog stays open
    std::string message;      // shown first when not empty
    MessageIcon icon = MessageIcon::None;
};

// Changes each start of the records once, in increasing status id: `change`
// edits the start in memory, the start is saved at once and the event
// stream gets `event` followed by ", status id : " and its id. A start that
// cannot be read, changed or saved is logged on the error stream as
// `operation` and the reason, and given back; the starts after it are
// changed all the same, those before it stay changed.
std::vector<FailedStart> changeStarts(ProjectFile& project, const StartsByFile& starts,
                                      const char* operation,
                                      const std::function<void(ProjectBareDeviceStatus&)>& change,
                                      const std::string& event);

// The end of OK with an accepted value: `apply` runs on the checked I
// starts, then on the checked V starts, and the dialog closes with OK, after
// a message naming the starts that failed, if any.
using BatchApply = std::function<std::vector<FailedStart>(const StartsByFile&)>;
BatchOutcome applyToCheckedStarts(const StartCheckTree& tree, AppLanguage language,
                                  const BatchApply& apply);

// OK refused for a value that is not a whole number, or out of its range.
BatchOutcome notWholeNumberOutcome();
BatchOutcome outOfRangeOutcome(std::int64_t minimum, std::int64_t maximum);
