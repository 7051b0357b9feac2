/*
 * Converts the stack statistics to their shown texts and back, with one constant table for both
 * directions. A text converts back only in the language that produced it, unless both languages
 * share it.
 */
#include "setupdialogs/names/StatisticFunction.h"

#include "setupdialogs/names/TextRows.h"

#include <stdexcept>

namespace statisticFunction {
namespace {

// In the order of the reverse search.
constexpr TextRow<StatisticFunctionType> s_texts[] = {
    {StatisticFunctionType::Average, &stringEntry(40)},
    {StatisticFunctionType::AverageMidQuantile, &stringEntry(41)},
    {StatisticFunctionType::Median, &stringEntry(39)},
};

} // namespace

std::string toString(AppLanguage language, StatisticFunctionType type) {
    return findText<StatisticFunctionType>(language, s_texts, type).value_or("");
}

StatisticFunctionType stringToStatisticFunctionType(AppLanguage language, const std::string& text) {
    // Whole texts are compared, so "Average mid quantile" passes the Average row and matches the
    // second.
    if (const auto type = findKey<StatisticFunctionType>(language, s_texts, text)) {
        return *type;
    }
    throw std::runtime_error(
        "statisticFunction::stringToStatisticFunctionType : Not valid name = " + text);
}

} // namespace statisticFunction
