/*
 * Turns each pane operation defined here into one line of text at the end of calls, so a caller
 * can read back which requests came, in which order and with which arguments. Nothing is shown on
 * screen, and the list grows until its owner clears it.
 */
#include "viewer/shell/windows/childframe/PlaceholderChildFramePanes.h"

#include <sstream>

namespace {

// The names become part of the recorded lines, so code that compares those lines depends on them.
const char* kindName(ChargeabilityKind kind) {
    return kind == ChargeabilityKind::decay ? "decay" : "rising";
}

// The call's name and arguments, separated by spaces.
template <typename... Arguments>
std::string callLine(const char* name, const Arguments&... arguments) {
    std::ostringstream line;
    // boolalpha stays in force for the whole stream, so a flag is written as "true" or "false" and
    // not as 1 or 0. The space is put before each argument, which leaves a call without arguments
    // as its bare name.
    line << std::boolalpha << name;
    ((line << ' ' << arguments), ...);
    return line.str();
}

} // namespace

void PlaceholderChildFramePanes::fillIComboBox(std::uint64_t deviceId, std::uint64_t startId,
                                               std::uint64_t channelId, bool notify) {
    calls.push_back(callLine("fillIComboBox", deviceId, startId, channelId, notify));
}

void PlaceholderChildFramePanes::fillVComboBoxes(std::uint64_t deviceId, std::uint64_t startId,
                                                 std::uint64_t channelId, bool notify) {
    calls.push_back(callLine("fillVComboBoxes", deviceId, startId, channelId, notify));
}

void PlaceholderChildFramePanes::fillResultComboBox(std::uint64_t resultId) {
    calls.push_back(callLine("fillResultComboBox", resultId));
}

void PlaceholderChildFramePanes::checkWaveBoxes() {
    calls.push_back(callLine("checkWaveBoxes"));
}

void PlaceholderChildFramePanes::updateValues() {
    calls.push_back(callLine("updateValues"));
}

HighPrecisionTime PlaceholderChildFramePanes::getEditedTime(bool min) {
    // Reading a time is recorded too: asking for T min gives "getEditedTime true", for T max
    // "getEditedTime false".
    calls.push_back(callLine("getEditedTime", min));
    return min ? editedTMin : editedTMax;
}

void PlaceholderChildFramePanes::showTimeWindow(const HighPrecisionTime& tMin,
                                                const HighPrecisionTime& tMax) {
    // The seconds are printed in the stream's default format, so 1.5 and 4.0 give "showTimeWindow
    // 1.5 4".
    calls.push_back(callLine("showTimeWindow", tMin.toSeconds(), tMax.toSeconds()));
}

void PlaceholderChildFramePanes::updateChargeabilityWindows(ChargeabilityKind kind) {
    calls.push_back(callLine("updateChargeabilityWindows", kindName(kind)));
}

void PlaceholderChildFramePanes::setChargeabilityLegend(ChargeabilityKind kind, int subset,
                                                        bool shown) {
    calls.push_back(callLine("setChargeabilityLegend", kindName(kind), subset, shown));
}

void PlaceholderChildFramePanes::updateChargeabilityGraph(ChargeabilityKind kind) {
    calls.push_back(callLine("updateChargeabilityGraph", kindName(kind)));
}
