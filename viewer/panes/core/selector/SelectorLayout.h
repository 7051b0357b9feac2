#pragma once

#include <array>
#include <vector>

// A rectangle in pixels of a client area.
struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const LayoutRect&) const = default;
};

// What a drop-down list measures: its closed height, its item count and the
// height of one item.
struct ListMeasure {
    int closedHeight = 0;
    int count = 0;
    int itemHeight = 0;
};

// The height of a list opened without a scroll bar for up to five items.
int droppedHeight(const ListMeasure& list, int closedHeight);

// One row of three lists (device, start, channel), each with its delete
// button at the right.
struct RowLayout {
    std::array<LayoutRect, 3> lists;
    std::array<LayoutRect, 3> buttons;
};

RowLayout layoutRow(const LayoutRect& client, const std::array<ListMeasure, 3>& lists);

// What the pane measures: the text sizes of its captions, the closed heights
// of the lists of each line in the I row and in V row 0, and the result list.
struct PaneMeasures {
    int left = 0;
    int top = 0;
    int width = 0;
    std::array<int, 3> iCaptionWidths{};
    std::array<int, 3> iCaptionHeights{};
    std::array<int, 3> vCaptionWidths{};
    std::array<int, 3> vCaptionHeights{};
    std::array<int, 3> iListHeights{};
    std::array<int, 3> vListHeights{};
    int vRowCount = 1;
    int resultCaptionWidth = 0;
    int resultCaptionHeight = 0;
    ListMeasure resultList;
};

struct PaneLayout {
    LayoutRect iWave;
    LayoutRect vWave;
    LayoutRect addRow;
    LayoutRect removeRow;
    std::array<LayoutRect, 3> iCaptions;
    LayoutRect iRow;
    std::array<LayoutRect, 3> vCaptions;
    std::vector<LayoutRect> vRows;
    LayoutRect resultCaption;
    LayoutRect resultList;
    LayoutRect deleteResult;
};

// The I row and the V rows share the width left by the captions equally.
PaneLayout layoutPane(const PaneMeasures& measures);
