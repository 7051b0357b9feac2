#pragma once

#include "setupdialogs/widgets/controls/PixelGeometry.h"

// Where a row of width cx and height cy puts its title and its control: the
// title area is as wide as its text with s_title_text_x on each side (the
// title draws its text at that distance from its left edge), or the list's
// common title width when that is wider; the control keeps a margin of
// s_row_margin around it.
inline constexpr int s_row_margin = 2;
inline constexpr int s_title_text_x = 6;

struct RowGeometry {
    PixelRect title;
    PixelRect control;
};

RowGeometry rowGeometry(int cx, int cy, int titleTextWidth, int commonTitleWidth);

// The size of a text plus 4 in each direction, as rows measure edit texts.
PixelSize paddedExtent(PixelSize text);
// The size of a title's area: its text with s_title_text_x on each side, and
// 4 more in height.
PixelSize titleExtent(PixelSize text);
