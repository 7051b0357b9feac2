#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"

#include <cstddef>
#include <vector>

// How a panel lays its elements out in columns. The separators of a panel
// cut its elements into groups: a group of one button is one large button;
// the elements of any other group stack three to a column.
struct RibbonPanelColumn {
    enum class Kind { large, small, separator };
    Kind kind;
    std::vector<std::size_t> elements; // indices into the panel's elements

    bool operator==(const RibbonPanelColumn&) const = default;
};

std::vector<RibbonPanelColumn> ribbonPanelColumns(const RibbonPanel& panel);
