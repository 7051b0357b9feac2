#pragma once

#include <string>
#include <utility>
#include <vector>

// What an element of the ribbon is.
enum class RibbonElementKind {
    button,
    toggleButton, // a button whose update rule shows a check state
    checkBox,
    listCombo,  // a drop-down list
    editCombo,  // a combo box with an edit box
    menuButton, // a button that opens the menu of its items
    label,
    separator,
};

// One element of the ribbon. Before the translation its text is the symbol
// of its text (an IDS_ name) and its description and tooltip are empty.
struct RibbonElement {
    RibbonElementKind kind = RibbonElementKind::button;
    unsigned int commandId = 0; // 0 for none
    std::string text;
    std::string description;
    std::string tooltip;
    int width = 0;                    // combos: the width of the box; 0 for the default
    std::vector<RibbonElement> items; // a menu button's menu

    bool operator==(const RibbonElement&) const = default;
};

// An element named by its symbol, before the translation.
inline RibbonElement ribbonElement(RibbonElementKind kind, unsigned int commandId,
                                   std::string symbol, int width = 0) {
    RibbonElement element;
    element.kind = kind;
    element.commandId = commandId;
    element.text = std::move(symbol);
    element.width = width;
    return element;
}

struct RibbonPanel {
    std::string name;
    std::vector<RibbonElement> elements;

    bool operator==(const RibbonPanel&) const = default;
};

struct RibbonCategory {
    std::string name;
    std::vector<RibbonPanel> panels;

    bool operator==(const RibbonCategory&) const = default;
};

// The menu of the application button: the items of its first panel and the
// buttons of its main panel.
struct RibbonApplicationMenu {
    std::string name; // a symbol that no table translates; never shown
    std::vector<RibbonElement> elements;
    std::vector<RibbonElement> mainPanelButtons;

    bool operator==(const RibbonApplicationMenu&) const = default;
};

// The whole ribbon: the application menu, the categories in tab order and
// the elements of the tab row.
struct RibbonDescription {
    RibbonApplicationMenu applicationMenu;
    std::vector<RibbonCategory> categories;
    std::vector<RibbonElement> tabElements;

    bool operator==(const RibbonDescription&) const = default;
};
