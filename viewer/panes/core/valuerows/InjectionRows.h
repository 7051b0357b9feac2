#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionType.h"

#include <memory>
#include <string>
#include <vector>

class InjectionPeriodData;

// The two drop-down rows of the values list that choose how the current
// pair is processed: the injection time among the known ones, in whole
// milliseconds, and the injection type.

// One entry per known injection time, ascending.
std::vector<std::string> injectionTimeEntries();
// The entry of an injection time: its whole milliseconds in decimal.
std::string injectionTimeEntry(const HighPrecisionTime& injectionTime);
// The known period data of an entry; empty for a text that is not wholly a
// number or names no known injection time.
std::shared_ptr<InjectionPeriodData> periodDataOfEntry(const std::string& entry);

// "Rho and IP" then "Rho only", translated.
std::vector<std::string> injectionTypeEntries(AppLanguage language);
// The entry of a type; empty for a type that has none.
std::string injectionTypeEntry(AppLanguage language, InjectionType type);
// The type of an entry; Undefined for any other text.
InjectionType injectionTypeOfEntry(AppLanguage language, const std::string& entry);
