/*
 * Converts between the entries of the two drop-down lists and the values they stand for. The texts
 * themselves are the keys: an entry is turned back into a period or a type by comparing it with
 * what the list would show, so both directions must keep using the same format and the same text
 * numbers.
 */
#include "viewer/panes/core/valuerows/InjectionRows.h"

#include "signalcore/model/InjectionFrequencyList.h"
#include "viewer/panes/core/valuerows/ValueRowsTexts.h"

#include <charconv>

std::vector<std::string> injectionTimeEntries() {
    std::vector<std::string> entries;
    for (const auto& [injectionTime, data] : InjectionFrequencyList::getPeriodDataList()) {
        entries.push_back(injectionTimeEntry(injectionTime));
    }
    return entries;
}

std::string injectionTimeEntry(const HighPrecisionTime& injectionTime) {
    return std::to_string(injectionTime.toMiliseconds());
}

// Reads the text as a number and looks for the known time with the same whole milliseconds. "2000"
// and "2000.0" both find 2000 ms, while "2000 ms" is refused because reading stops before the end
// of the text.
std::shared_ptr<InjectionPeriodData> periodDataOfEntry(const std::string& entry) {
    double milliseconds = 0.0;
    const char* end = entry.data() + entry.size();
    const std::from_chars_result read = std::from_chars(entry.data(), end, milliseconds);
    // An empty text fails through the error code, trailing characters through the end pointer;
    // both checks are needed.
    if (read.ec != std::errc() || read.ptr != end) {
        return {};
    }
    for (const auto& [injectionTime, data] : InjectionFrequencyList::getPeriodDataList()) {
        if (static_cast<double>(injectionTime.toMiliseconds()) == milliseconds) {
            return data;
        }
    }
    return {};
}

// The order fixes the position of each type in the drop-down list: the entry with IP comes first.
std::vector<std::string> injectionTypeEntries(AppLanguage language) {
    return {valueRowsText<182>(language), valueRowsText<181>(language)};
}

std::string injectionTypeEntry(AppLanguage language, InjectionType type) {
    switch (type) {
    case InjectionType::RhoAndIP:
        return valueRowsText<182>(language);
    case InjectionType::RhoOnly:
        return valueRowsText<181>(language);
    default:
        return {};
    }
}

// The language must be the one the entry was made in, since the text is compared with that
// language's translations; after a language change an old entry may come back as Undefined.
InjectionType injectionTypeOfEntry(AppLanguage language, const std::string& entry) {
    if (entry == valueRowsText<182>(language)) {
        return InjectionType::RhoAndIP;
    }
    if (entry == valueRowsText<181>(language)) {
        return InjectionType::RhoOnly;
    }
    return InjectionType::Undefined;
}
