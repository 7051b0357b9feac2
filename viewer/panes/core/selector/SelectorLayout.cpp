/*
 * Computes the pixel rectangles of the selector pane from measured sizes alone, without touching a
 * window. layoutPane places the check boxes, captions, row areas and result line, and layoutRow
 * divides the area of one row into its lists and delete buttons. Both leave 5 pixels between
 * lines.
 */
#include "viewer/panes/core/selector/SelectorLayout.h"

#include <algorithm>

namespace {

constexpr int s_button_size = 24;
constexpr int s_check_height = 25;
constexpr int s_visible_items = 5;

int largest(const std::array<int, 3>& values) {
    return *std::max_element(values.begin(), values.end());
}

} // namespace

// An empty list still opens one item high. With items of 16 and a closed height of 21, eight items
// give 16 * 5 + 21 = 101 and none give 37.
int droppedHeight(const ListMeasure& list, int closedHeight) {
    return list.itemHeight * std::min(std::max(list.count, 1), s_visible_items) + closedHeight;
}

RowLayout layoutRow(const LayoutRect& client, const std::array<ListMeasure, 3>& lists) {
    RowLayout row;
    const int right = client.x + client.width;
    int y = client.y;
    for (std::size_t line = 0; line < lists.size(); ++line) {
        // The list ends at right - 26, one pixel before its button.
        row.lists[line] = {client.x + 1, y, client.width - 27,
                           droppedHeight(lists[line], lists[line].closedHeight)};
        row.buttons[line] = {right - 25, y, s_button_size, s_button_size};
        // Steps by the closed height, since the rectangle's own height includes the opened part,
        // which may cover the lines below.
        y += lists[line].closedHeight + 5;
    }
    return row;
}

PaneLayout layoutPane(const PaneMeasures& m) {
    const int l = m.left;
    const int t = m.top;
    const int wI = largest(m.iCaptionWidths);
    const int wV = largest(m.vCaptionWidths);
    std::array<int, 3> h{};
    for (std::size_t line = 0; line < h.size(); ++line)
        h[line] = std::max({m.iCaptionHeights[line], m.vCaptionHeights[line], m.iListHeights[line],
                            m.vListHeights[line]});
    const int n = m.vRowCount;
    const int column = (m.width - 5 * n - wI - wV - 12) / (n + 1);
    const int rowHeight = h[0] + h[1] + h[2] + 15;

    PaneLayout pane;
    pane.iWave = {l + 1, t + 5, wI + column + 5, s_check_height};
    pane.vWave = {l + wI + column + 11, t + 5, m.width - (wI + column + 5) - 67, s_check_height};
    pane.addRow = {m.width - 57, t + 5, 25, 25};
    pane.removeRow = {m.width - 27, t + 5, 25, 25};
    const std::array<int, 3> lineOffsets = {0, h[0] + 5, h[0] + h[1] + 10};
    for (std::size_t line = 0; line < h.size(); ++line) {
        pane.iCaptions[line] = {l + 1, t + 35 + lineOffsets[line], wI - 1, h[line]};
        pane.vCaptions[line] = {l + wI + column + 10, t + 36 + lineOffsets[line], wV - 1, h[line]};
    }
    pane.iRow = {l + wI + 5, t + 36, column, rowHeight};
    const int firstVRow = l + wI + column + wV + 14;
    for (int row = 0; row < n; ++row)
        pane.vRows.push_back({firstVRow + row * (column + 5), t + 36, column, rowHeight});

    const int resultY = t + h[0] + h[1] + h[2] + 56;
    const int captionWidth = m.resultCaptionWidth - 1;
    pane.resultCaption = {l + 1, resultY, captionWidth,
                          std::max(m.resultCaptionHeight, m.resultList.closedHeight)};
    const int vRow0Right = firstVRow + column;
    // This width ends the list at vRow0Right - 26, so the result line stops at the first V row
    // however many rows follow.
    pane.resultList = {l + captionWidth + 5, resultY, vRow0Right - captionWidth - l - 31,
                       droppedHeight(m.resultList, h[0])};
    pane.deleteResult = {vRow0Right - 25, resultY, s_button_size, s_button_size};
    return pane;
}
