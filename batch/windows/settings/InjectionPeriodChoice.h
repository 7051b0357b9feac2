#pragma once

#include "batch/windows/settings/ComboState.h"
#include "signalcore/model/InjectionPeriodData.h"

#include <memory>

// The period data of the injection time selected in the time list: the
// selected text read as a decimal number of milliseconds, matched against
// the injection times of the catalogue in ascending order. Throws
// std::runtime_error "no item selected" without a selection, the text
// followed by " not a number" when it is not wholly a number, and "Period not
// found" when no injection time lasts that long.
std::shared_ptr<InjectionPeriodData> selectedInjectionPeriod(const ComboState& times);
