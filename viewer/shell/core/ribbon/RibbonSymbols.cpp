/*
 * Registers the ribbon's built-in texts and descriptions during static initialization and finds a
 * symbol's entry by a linear search.
 */
#include "viewer/shell/core/ribbon/RibbonSymbols.h"

#include <algorithm>

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, ribbonTextIds);
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, ribbonDescriptionIds);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

// The first match wins; the pointer leads into the caller's table, and null means no entry.
const StringEntry* findRibbonSymbol(std::span<const StringEntry> table, std::string_view symbol) {
    const auto found = std::ranges::find(table, symbol, &StringEntry::symbol);
    return found == table.end() ? nullptr : &*found;
}
