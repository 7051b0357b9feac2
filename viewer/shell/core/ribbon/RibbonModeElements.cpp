/*
 * Adds the elements that depend on the two switches to a ribbon whose names are still symbols.
 * Most are appended to a panel found by category and panel name, the log panel goes to the end of
 * its category, and the JNR button is inserted by position.
 */
#include "viewer/shell/core/ribbon/RibbonModeElements.h"

#include "viewer/shell/core/ribbon/RibbonCommandIds.h"

#include <algorithm>
#include <string_view>

using namespace RibbonCommand;

namespace {

// The position of the JNR button in the application menu: right after the
// open command.
constexpr std::size_t s_addJnrPosition = 4;

// The pointer leads into ribbon.categories and is valid until that vector grows or is replaced;
// null means that no category has the name.
RibbonCategory* findCategory(RibbonDescription& ribbon, std::string_view name) {
    const auto found = std::ranges::find(ribbon.categories, name, &RibbonCategory::name);
    return found == ribbon.categories.end() ? nullptr : &*found;
}

// Searches within one category, because panel names such as IDS_TIMES and IDS_OPTIONS occur in
// more than one.
RibbonPanel* findPanel(RibbonDescription& ribbon, std::string_view category,
                       std::string_view panel) {
    RibbonCategory* owner = findCategory(ribbon, category);
    if (owner == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(owner->panels, panel, &RibbonPanel::name);
    return found == owner->panels.end() ? nullptr : &*found;
}

void append(RibbonDescription& ribbon, std::string_view category, std::string_view panel,
            RibbonElementKind kind, unsigned int commandId, const char* symbol) {
    if (RibbonPanel* place = findPanel(ribbon, category, panel)) {
        place->elements.push_back(ribbonElement(kind, commandId, symbol));
    }
}

void addExtendedElements(RibbonDescription& ribbon) {
    append(ribbon, "IDS_OPTIONS", "IDS_OPTIONS", RibbonElementKind::editCombo,
           ID_POLARIZATION_COMPUTE, "IDS_POLARIZATION_COMPUTE");
    if (RibbonCategory* windows = findCategory(ribbon, "IDS_WINDOWS")) {
        windows->panels.push_back(
            {"IDS_SHOW_LOG",
             {ribbonElement(RibbonElementKind::checkBox, ID_SHOW_LOG, "IDS_SHOW_LOG")}});
    }
    append(ribbon, "IDS_OPTIONS", "IDS_GRAPHS", RibbonElementKind::toggleButton,
           ID_SHOW_FILTER_DATA_I, "IDS_SHOW_FILTER_DATA_I");
    append(ribbon, "IDS_MANUAL_PROCESS", "IDS_OM2_FILTERS", RibbonElementKind::button, ID_FILTERS,
           "IDS_OM2_FILTERS");
}

void addAddJnrButton(RibbonApplicationMenu& menu) {
    // Inserting beyond the end would be undefined, so a shorter menu gets the button last: with
    // two elements the position is min(4, 2) = 2.
    const std::size_t position = std::min(s_addJnrPosition, menu.elements.size());
    menu.elements.insert(menu.elements.begin() + static_cast<std::ptrdiff_t>(position),
                         ribbonElement(RibbonElementKind::button, ID_ADD_JNR_AS_I, "IDS_ADD_IJNR"));
}

} // namespace

// Call it once per ribbon and before translateRibbon: a second call would add the elements again,
// and after the translation the searches by symbol would no longer find their places. The switches
// are independent here, so switchE alone gives both the rising IP check box and the JNR button.
void addModeElements(RibbonDescription& ribbon, bool switchL, bool switchE) {
    if (switchL) {
        addExtendedElements(ribbon);
    } else {
        append(ribbon, "IDS_MANUAL_PROCESS", "IDS_TYPE_OF_PROCESS", RibbonElementKind::checkBox,
               ID_RISING_IP_CORRECTION, "IDS_RISING_IP_CORRECTION");
    }
    if (switchE) {
        addAddJnrButton(ribbon.applicationMenu);
    }
}
