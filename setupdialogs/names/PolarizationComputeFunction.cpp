/*
 * Converts the polarisation computation types to their shown texts and back over one constant
 * table. Unlike a type name, an unmatched text has no enumeration value to pass through, so it
 * ends in an exception.
 */
#include "setupdialogs/names/PolarizationComputeFunction.h"

#include "setupdialogs/names/TextRows.h"

#include <stdexcept>

namespace polarizationComputeFunction {
namespace {

// In the order of the reverse search.
constexpr TextRow<PolarizationComputeType> s_texts[] = {
    {PolarizationComputeType::Standard, &stringEntry(44)},
    {PolarizationComputeType::OhmicDrop, &stringEntry(43)},
    {PolarizationComputeType::ExpoFit, &stringEntry(42)},
};

} // namespace

std::string toString(AppLanguage language, PolarizationComputeType type) {
    return findText<PolarizationComputeType>(language, s_texts, type).value_or("");
}

PolarizationComputeType stringToPolarizationComputeFunctionType(AppLanguage language,
                                                                const std::string& text) {
    // In English, "V0 - fit at low freq." fails to match the first two rows and gives ExpoFit from
    // the third.
    if (const auto type = findKey<PolarizationComputeType>(language, s_texts, text)) {
        return *type;
    }
    throw std::runtime_error(
        "polarizationComputeFunction::stringToPolarizationComputeFunctionType : Not valid name = " +
        text);
}

} // namespace polarizationComputeFunction
