#pragma once

#include "setupdialogs/widgets/controls/PixelGeometry.h"

#include <optional>
#include <vector>

// The arithmetic of the adjusted list: rows of one common title width, control
// width and height, laid out top to bottom in as many columns as the width
// holds, 20 pixels apart.
inline constexpr int s_column_gap = 20;
inline constexpr int s_minimum_control_width = 70;

// What the list measures of one row.
struct RowMeasure {
    bool visible = true;
    PixelSize title;   // the title text on one line
    PixelSize control; // the control's extent
};

// The common sizes over the visible rows: the title width is the widest
// title's area (titleExtent), the control width at least s_minimum_control_width, the height the
// tallest control or title plus 4.
struct CommonRowSizes {
    int titleWidth = 0;
    int controlWidth = s_minimum_control_width;
    int rowHeight = 0;
};

CommonRowSizes commonRowSizes(const std::vector<RowMeasure>& rows);

struct ColumnLayout {
    int columns = 1;
    int rowsPerColumn = 0;
    int columnWidth = 0;
    int displayHeight = 0; // rowsPerColumn rows
};

ColumnLayout columnLayout(int clientWidth, const CommonRowSizes& sizes, int visibleRows);

// The place of every row in order; nothing for a hidden row, which keeps its
// old place.
std::vector<std::optional<PixelRect>> placeRows(int clientWidth, const CommonRowSizes& sizes,
                                                const std::vector<bool>& visible);
