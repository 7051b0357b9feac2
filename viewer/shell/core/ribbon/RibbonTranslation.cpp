/*
 * Replaces the symbols of a ribbon in place, category by category and then through the application
 * menu. Each symbol leads to an entry of ribbonTextIds, and the entry's id to a string of the
 * active language; a failure at either step leaves the symbol standing.
 */
#include "viewer/shell/core/ribbon/RibbonTranslation.h"

#include "journal/Journal.h"
#include "viewer/shell/core/ribbon/RibbonSymbols.h"

#include <optional>

namespace {

// Matters only for an empty symbol without an entry: category names report it, while panels and
// elements, which may have no text, do not.
enum class EmptySymbol { reported, silent };

void report(const std::string& symbol, const char* what) {
    Journal::debug() << "symbol: \"" << symbol << "\" " << what << std::endl;
}

// The loaded string of a symbol's entry; nothing, after its debug line, when
// the symbol has no entry or its string cannot be loaded.
std::optional<std::string> load(const std::string& symbol, const ResourceStrings& strings,
                                EmptySymbol empty) {
    const StringEntry* entry = findRibbonSymbol(ribbonTextIds, symbol);
    if (entry == nullptr) {
        if (!symbol.empty() || empty == EmptySymbol::reported) {
            report(symbol, "not found");
        }
        return std::nullopt;
    }
    std::optional<std::string> text = strings(entry->id);
    if (!text) {
        report(symbol, "cannot be loaded");
    }
    return text;
}

void translateName(std::string& name, const ResourceStrings& strings, EmptySymbol empty) {
    if (std::optional<std::string> text = load(name, strings, empty)) {
        name = *text;
    }
}

// A missing description is no error: the label takes its place and nothing is written.
std::string descriptionOf(const std::string& symbol, const std::string& label,
                          const ResourceStrings& strings) {
    const StringEntry* entry = findRibbonSymbol(ribbonDescriptionIds, symbol);
    if (entry == nullptr) {
        return label;
    }
    return strings(entry->id).value_or(label);
}

void translateElement(RibbonElement& element, const ResourceStrings& strings) {
    if (std::optional<std::string> label = load(element.text, strings, EmptySymbol::silent)) {
        // Must come before the text is replaced, since the description is found by the symbol
        // still held in element.text.
        element.description = descriptionOf(element.text, *label, strings);
        element.text = *label;
        element.tooltip = *label;
    }
    for (RibbonElement& item : element.items) {
        translateElement(item, strings);
    }
}

void translateCategory(RibbonCategory& category, const ResourceStrings& strings) {
    translateName(category.name, strings, EmptySymbol::reported);
    // Panel names have a pass of their own, so their debug lines precede those of the elements.
    for (RibbonPanel& panel : category.panels) {
        translateName(panel.name, strings, EmptySymbol::silent);
    }
    for (RibbonPanel& panel : category.panels) {
        for (RibbonElement& element : panel.elements) {
            translateElement(element, strings);
        }
    }
}

void translateMenuElement(RibbonElement& element, const ResourceStrings& strings) {
    if (std::optional<std::string> label = load(element.text, strings, EmptySymbol::silent)) {
        element.text = *label;
    }
}

} // namespace

// Run it once: a second pass would look up "Compute" as a symbol and report it as not found. The
// tab row and the application menu's name are left untouched.
void translateRibbon(RibbonDescription& ribbon, const ResourceStrings& strings) {
    for (RibbonCategory& category : ribbon.categories) {
        translateCategory(category, strings);
    }
    for (RibbonElement& element : ribbon.applicationMenu.elements) {
        translateMenuElement(element, strings);
    }
    for (RibbonElement& element : ribbon.applicationMenu.mainPanelButtons) {
        translateMenuElement(element, strings);
    }
}
