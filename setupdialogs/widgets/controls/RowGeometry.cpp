/*
 * Works out the layout of a row and the extents of its texts by plain arithmetic, without touching
 * a widget.
 */
#include "setupdialogs/widgets/controls/RowGeometry.h"

#include <algorithm>

RowGeometry rowGeometry(int cx, int cy, int titleTextWidth, int commonTitleWidth) {
    // With cx 260, cy 30, a text of 50 and a common width of 100, the title gets max(62, 100) =
    // 100 and the control {104, 2, 156, 26}.
    const int title = std::max(titleTextWidth + 2 * s_title_text_x, commonTitleWidth);
    return {{0, 0, title, cy},
            {title + 2 * s_row_margin, s_row_margin, cx - title - 2 * s_row_margin,
             cy - 2 * s_row_margin}};
}

PixelSize paddedExtent(PixelSize text) {
    return {text.cx + 2 * s_row_margin, text.cy + 2 * s_row_margin};
}

PixelSize titleExtent(PixelSize text) {
    return {text.cx + 2 * s_title_text_x, text.cy + 2 * s_row_margin};
}
