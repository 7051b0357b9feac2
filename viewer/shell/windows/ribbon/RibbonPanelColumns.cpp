/*
 * Computes a panel's column layout purely from its elements, without touching widgets. Elements
 * are gathered by index until a separator closes the group, and each group then becomes one large
 * column or a run of small ones. Every index ends up in exactly one column, in the panel's order.
 */
#include "viewer/shell/windows/ribbon/RibbonPanelColumns.h"

#include <algorithm>

namespace {

constexpr std::size_t s_rowsPerColumn = 3;

bool isButton(const RibbonElement& element) {
    return element.kind == RibbonElementKind::button ||
           element.kind == RibbonElementKind::toggleButton ||
           element.kind == RibbonElementKind::menuButton;
}

void addGroup(const RibbonPanel& panel, const std::vector<std::size_t>& group,
              std::vector<RibbonPanelColumn>& columns) {
    // A lone element that is not a button, such as a combo, falls through to a small column.
    if (group.size() == 1 && isButton(panel.elements[group.front()])) {
        columns.push_back({RibbonPanelColumn::Kind::large, group});
        return;
    }
    // Seven elements give columns of 3, 3 and 1. An empty group gives none, so leading or doubled
    // separators add no blank column.
    for (std::size_t first = 0; first < group.size(); first += s_rowsPerColumn) {
        const auto begin = group.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = group.begin() + static_cast<std::ptrdiff_t>(
                                             std::min(first + s_rowsPerColumn, group.size()));
        columns.push_back({RibbonPanelColumn::Kind::small, {begin, end}});
    }
}

} // namespace

std::vector<RibbonPanelColumn> ribbonPanelColumns(const RibbonPanel& panel) {
    std::vector<RibbonPanelColumn> columns;
    std::vector<std::size_t> group;
    for (std::size_t index = 0; index < panel.elements.size(); ++index) {
        if (panel.elements[index].kind != RibbonElementKind::separator) {
            group.push_back(index);
            continue;
        }
        addGroup(panel, group, columns);
        group.clear();
        columns.push_back({RibbonPanelColumn::Kind::separator, {index}});
    }
    // The last group has no separator after it to close it.
    addGroup(panel, group, columns);
    return columns;
}
