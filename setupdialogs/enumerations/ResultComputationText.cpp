/*
 * Gives the text for the way a result was computed, in the user's language. A table links each
 * type to a string entry, and that entry's id, default text and symbol are handed to the language
 * lookup.
 */
#include "setupdialogs/enumerations/ResultComputationText.h"

#include "setupdialogs/names/SetupDialogsStrings.h"
#include "setupdialogs/names/UserLanguage.h"

#include <algorithm>
#include <array>

namespace {

struct ComputationText {
    ResultComputationType type;
    const StringEntry* text;
};

constexpr std::array<ComputationText, 5> s_computation_texts{{
    {ResultComputationType::DeviceComputed, &stringEntry(45)},
    {ResultComputationType::SoftwareComputed, &stringEntry(46)},
    {ResultComputationType::BatchComputed, &stringEntry(106)},
    {ResultComputationType::AutoComputed, &stringEntry(107)},
    {ResultComputationType::InteractiveComputed, &stringEntry(104)},
}};

} // namespace

std::string toString(ResultComputationType type) {
    const auto row = std::ranges::find(s_computation_texts, type, &ComputationText::type);
    // A type without a row returns early and does not throw, unlike the enumerations that use
    // textOf.
    if (row == s_computation_texts.end())
        return "";
    const StringEntry& text = *row->text;
    return loadStringInUserLanguage(text.id, std::string(text.defaultText()),
                                    std::string(text.symbol));
}
