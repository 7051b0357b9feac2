/*
 * Turns the selected text into a number and looks it up in the catalogue of injection times,
 * throwing at the first step that fails.
 */
#include "batch/windows/settings/InjectionPeriodChoice.h"

#include "signalcore/model/InjectionFrequencyList.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

double millisecondsOf(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // Without a number strtod() leaves end at begin; with "20 ms" it stops at the space, which is
    // refused too.
    if (end == begin || *end != '\0') {
        throw std::runtime_error(text + " not a number");
    }
    return value;
}

} // namespace

std::shared_ptr<InjectionPeriodData> selectedInjectionPeriod(const ComboState& times) {
    const ComboItem* item = times.selectedItem();
    if (item == nullptr) {
        throw std::runtime_error("no item selected");
    }
    const double milliseconds = millisecondsOf(item->text);
    for (const auto& [injectionTime, periodData] : InjectionFrequencyList::getPeriodDataList()) {
        // Compared exactly, without a tolerance.
        if (static_cast<double>(injectionTime.toMiliseconds()) == milliseconds) {
            return periodData;
        }
    }
    throw std::runtime_error("Period not found");
}
