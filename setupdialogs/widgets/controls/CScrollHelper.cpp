/*
 * Does the scroll arithmetic for both axes with the same code, picking the axis through along().
 * UpdateScrollInfo derives page, position and bar maximum from the display size, and the scroll
 * requests then move the position through scrollBy within those bounds. A new display size
 * therefore needs an UpdateScrollInfo call before the page and the bars match it.
 */
#include "setupdialogs/widgets/controls/CScrollHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int& along(PixelSize& size, ScrollAxis axis) {
    return axis == ScrollAxis::Horizontal ? size.cx : size.cy;
}

int along(const PixelSize& size, ScrollAxis axis) {
    return axis == ScrollAxis::Horizontal ? size.cx : size.cy;
}

} // namespace

ScrollBarInfo CScrollHelper::GetScrollBar(ScrollAxis axis) const {
    return {along(m_barMaximum, axis), along(m_pageSize, axis), along(m_scrollPos, axis)};
}

PixelSize CScrollHelper::UpdateScrollInfo(PixelSize usable) {
    const int dx = updateScrollBar(ScrollAxis::Horizontal, usable.cx);
    const int dy = updateScrollBar(ScrollAxis::Vertical, usable.cy);
    return {dx, dy};
}

int CScrollHelper::updateScrollBar(ScrollAxis axis, int extent) {
    const int display = along(m_displaySize, axis);
    int& page = along(m_pageSize, axis);
    int& position = along(m_scrollPos, axis);
    const int before = position;
    if (extent < display) {
        // Keeps the position in proportion to the page when the window
        // changes size.
        double rescaled = position;
        // Uses the old page, so it must run before page is overwritten. Position 100 with page 200
        // and a new extent of 300 becomes 100 * 300 / 200 = 150, and the returned shift is -50.
        // The product is taken in double because it could overflow int.
        if (page > 0 && position > 0) {
            rescaled = std::trunc(static_cast<double>(position) * extent / page);
        }
        page = extent;
        position = static_cast<int>(std::min(rescaled, static_cast<double>(display - extent - 1)));
        along(m_barMaximum, axis) = display - 1;
    } else {
        page = 0;
        position = 0;
        along(m_barMaximum, axis) = 0;
    }
    return before - position;
}

int CScrollHelper::OnScroll(ScrollAxis axis, int code, int trackPosition) {
    const int page = along(m_pageSize, axis);
    switch (code) {
    case LineUp:
        return scrollBy(axis, -s_line_step);
    case LineDown:
        return scrollBy(axis, s_line_step);
    case PageUp:
        return scrollBy(axis, -page);
    case PageDown:
        return scrollBy(axis, page);
    case ThumbPosition:
    case ThumbTrack:
        // Turns the absolute track position into a distance, so that a thumb move gets the same
        // bounds as a step.
        return scrollBy(axis, std::int64_t{trackPosition} - along(m_scrollPos, axis));
    default:
        return 0;
    }
}

int CScrollHelper::scrollBy(ScrollAxis axis, std::int64_t delta) {
    const int page = along(m_pageSize, axis);
    if (page <= 0) {
        return 0;
    }
    int& position = along(m_scrollPos, axis);
    // With a display of 1000 and a page of 400 the last position is 600: a line down from 580 is
    // cut from 60 to 20 and returns -20. The 64-bit sums keep large wheel or track distances from
    // overflowing before they are cut.
    const std::int64_t last = std::int64_t{along(m_displaySize, axis)} - page;
    if (position + delta > last) {
        delta = last - position;
    } else if (position + delta < 0) {
        delta = -position;
    }
    position += static_cast<int>(delta);
    return static_cast<int>(-delta);
}

PixelSize CScrollHelper::ScrollToOrigin(bool horizontal, bool vertical) {
    PixelSize shift;
    for (const ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
        const bool asked = axis == ScrollAxis::Horizontal ? horizontal : vertical;
        int& position = along(m_scrollPos, axis);
        if (asked && along(m_displaySize, axis) > 0 && along(m_pageSize, axis) > 0 &&
            position > 0) {
            // Positive, because the content moves back right or down by the distance scrolled.
            along(shift, axis) = position;
            position = 0;
        }
    }
    return shift;
}

std::optional<int> CScrollHelper::OnMouseWheel(std::int16_t wheelDelta, int wheelScrollLines) {
    if (m_barMaximum.cy == 0) {
        return std::nullopt;
    }
    const std::int64_t direction = wheelDelta <= 0 ? 1 : -1;
    if (wheelScrollLines == s_wheel_by_pages) {
        return scrollBy(ScrollAxis::Vertical, direction * m_pageSize.cy);
    }
    // Only whole notches count. With a setting of 3 lines, one notch gives 3, which is below 6 and
    // so makes one step of 60 pixels; three notches give 9 / 3 = 3 steps, or 180 pixels.
    std::int64_t lines =
        std::int64_t{wheelScrollLines} * (std::abs(int{wheelDelta}) / s_wheel_notch);
    lines = lines < 6 ? 1 : lines / 3;
    // As many line steps at once: each step stops at the same bounds.
    return scrollBy(ScrollAxis::Vertical, direction * lines * s_line_step);
}
