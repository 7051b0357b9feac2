#pragma once

#include "commonkit/Language.h"
#include "signalcore/model/ResultTypes.h"

#include <string>

// The texts shown for the statistics that combine the stacks.
namespace statisticFunction {

// The text of the statistic in the language; empty for a value of no
// statistic.
std::string toString(AppLanguage language, StatisticFunctionType type);

// The first statistic (Average, AverageMidQuantile, Median) whose text in the
// language equals the given text. Throws std::runtime_error when none does.
StatisticFunctionType stringToStatisticFunctionType(AppLanguage language, const std::string& text);

} // namespace statisticFunction
