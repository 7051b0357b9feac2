/*
 * Turns row measurements into common sizes, those into a column grid, and the grid into one
 * rectangle per visible row. The functions keep no state, so equal input gives equal places.
 */
#include "setupdialogs/widgets/controls/ColumnLayout.h"

#include "setupdialogs/widgets/controls/RowGeometry.h"

#include <algorithm>

CommonRowSizes commonRowSizes(const std::vector<RowMeasure>& rows) {
    CommonRowSizes sizes;
    for (const RowMeasure& row : rows) {
        if (!row.visible) {
            continue;
        }
        const PixelSize title = titleExtent(row.title);
        sizes.controlWidth = std::max(sizes.controlWidth, row.control.cx);
        sizes.titleWidth = std::max(sizes.titleWidth, title.cx);
        sizes.rowHeight = std::max({sizes.rowHeight, row.control.cy, title.cy});
    }
    return sizes;
}

ColumnLayout columnLayout(int clientWidth, const CommonRowSizes& sizes, int visibleRows) {
    ColumnLayout layout;
    // The last column needs no gap after it, so one gap is added to the width before dividing.
    // With title 100, control 70 and width 500, the slot is 190 and 520 / 190 gives 2 columns; 5
    // rows then need 3 per column, each column 240 wide.
    const int slot = sizes.titleWidth + sizes.controlWidth + s_column_gap;
    layout.columns = std::max(1, (clientWidth + s_column_gap) / slot);
    layout.rowsPerColumn = (visibleRows + layout.columns - 1) / layout.columns;
    layout.columnWidth =
        (clientWidth - s_column_gap * layout.columns + s_column_gap) / layout.columns;
    layout.displayHeight = layout.rowsPerColumn * sizes.rowHeight;
    return layout;
}

std::vector<std::optional<PixelRect>> placeRows(int clientWidth, const CommonRowSizes& sizes,
                                                const std::vector<bool>& visible) {
    const int visibleRows = static_cast<int>(std::count(visible.begin(), visible.end(), true));
    const ColumnLayout layout = columnLayout(clientWidth, sizes, visibleRows);
    std::vector<std::optional<PixelRect>> places(visible.size());
    int column = 0;
    int row = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        // A hidden row uses up no cell, so the next visible one closes the gap. In a grid of 3
        // rows per column and width 240, the fourth visible row starts the second column at x =
        // 260.
        if (!visible[i]) {
            continue;
        }
        places[i] = PixelRect{column * (layout.columnWidth + s_column_gap), row * sizes.rowHeight,
                              layout.columnWidth, sizes.rowHeight};
        if (++row == layout.rowsPerColumn) {
            row = 0;
            ++column;
        }
    }
    return places;
}
