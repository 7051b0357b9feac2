/*
 * Turns the texts of the measure fields into numbers, for the range of a download and for the
 * arrows' steps.
 */
#include "viewer/document/windows/download/MeasureRange.h"

#include "commonkit/TextUtilities.h"

#include <algorithm>

namespace {

int wholeNumberOr(const std::string& text, int otherwise) {
    int value = 0;
    return CommonKit::isNumber(text, value) ? value : otherwise;
}

} // namespace

MeasureRange measureRange(const std::string& firstText, const std::string& lastText) {
    int last = s_default_last_measure;
    if (!lastText.empty()) {
        CommonKit::isNumber(lastText, last);
    }
    return {static_cast<std::uint32_t>(wholeNumberOr(firstText, 0)),
            static_cast<std::uint32_t>(last)};
}

std::string steppedMeasureNumber(const std::string& text, int steps) {
    // Added as long long so that the sum cannot overflow int before the clamp: 44999 moved by 10
    // gives 45000, and 0 moved by -1 gives 0.
    const long long moved = static_cast<long long>(wholeNumberOr(text, 0)) + steps;
    return std::to_string(
        std::clamp<long long>(moved, s_lowest_measure_number, s_highest_measure_number));
}
