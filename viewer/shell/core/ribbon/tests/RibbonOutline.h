#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"

#include <string>
#include <vector>

// The ribbon as lines a test compares: "<category> / <panel>: <element> |
// <element>", a menu's items in brackets after its button, a separator as
// "-"; the application menu first, its main-panel buttons after "||".
inline std::string outlineOf(const RibbonElement& element) {
    if (element.kind == RibbonElementKind::separator) {
        return "-";
    }
    std::string text = element.text;
    if (!element.items.empty()) {
        text += " [";
        for (std::size_t index = 0; index < element.items.size(); ++index) {
            text += (index == 0 ? "" : " | ") + outlineOf(element.items[index]);
        }
        text += "]";
    }
    return text;
}

inline std::string outlineOf(const std::vector<RibbonElement>& elements) {
    std::string text;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        text += (index == 0 ? "" : " | ") + outlineOf(elements[index]);
    }
    return text;
}

inline std::vector<std::string> outlineOf(const RibbonDescription& ribbon) {
    std::vector<std::string> lines{"menu: " + outlineOf(ribbon.applicationMenu.elements) + " || " +
                                   outlineOf(ribbon.applicationMenu.mainPanelButtons)};
    for (const RibbonCategory& category : ribbon.categories) {
        for (const RibbonPanel& panel : category.panels) {
            lines.push_back(category.name + " / " + panel.name + ": " + outlineOf(panel.elements));
        }
    }
    return lines;
}
