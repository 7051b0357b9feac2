#pragma once

#include "setupdialogs/widgets/controls/PixelGeometry.h"

#include <cstdint>
#include <optional>

enum class ScrollAxis { Horizontal, Vertical };

// One scroll bar as the helper sets it: range 0 to maximum, the page and the
// position. A bar of maximum 0 and page 0 is hidden.
struct ScrollBarInfo {
    int maximum = 0;
    int page = 0;
    int position = 0;

    friend bool operator==(const ScrollBarInfo&, const ScrollBarInfo&) = default;
};

// The scroll arithmetic of a window with a virtual area: the owner gives it
// the size of its content and forwards its resizes, scroll requests and wheel
// turns; the helper keeps the page, the scroll position and the bars, and
// answers by how many pixels the content has to move (as a window scroll
// takes them: positive moves the content right or down). Plain sizes only:
// the owner applies the bars and the content shift to its own window.
class CScrollHelper {
public:
    static constexpr int s_line_step = 60;
    // The wheel setting that asks for a page per notch.
    static constexpr int s_wheel_by_pages = -1;
    static constexpr int s_wheel_notch = 120;

    // The codes of a scroll request.
    enum ScrollCode : int {
        LineUp = 0,
        LineDown = 1,
        PageUp = 2,
        PageDown = 3,
        ThumbPosition = 4,
        ThumbTrack = 5,
        Top = 6,
        Bottom = 7,
        EndScroll = 8,
    };

    // Only keeps the size: the owner calls UpdateScrollInfo when its window
    // exists.
    void SetDisplaySize(int cx, int cy) { m_displaySize = {cx, cy}; }

    const PixelSize& GetDisplaySize() const { return m_displaySize; }
    const PixelSize& GetScrollPos() const { return m_scrollPos; }
    const PixelSize& GetPageSize() const { return m_pageSize; }
    ScrollBarInfo GetScrollBar(ScrollAxis axis) const;

    // Recomputes both bars for a window whose area without its bars is
    // `usable` (its resize); returns the content shift.
    PixelSize UpdateScrollInfo(PixelSize usable);

    // A scroll request on one axis; the thumb codes take the track position.
    // Other codes do nothing, and so does an axis that does not scroll.
    // Returns the content shift on that axis.
    int OnScroll(ScrollAxis axis, int code, int trackPosition = 0);

    // Back to 0 on the axes asked; returns the content shift.
    PixelSize ScrollToOrigin(bool horizontal, bool vertical);

    // A wheel turn of `wheelDelta` (positive away from the user, scrolling
    // up) with the system's wheel setting in lines (or s_wheel_by_pages).
    // Nothing when the vertical bar has no range (not handled); otherwise the
    // vertical content shift.
    std::optional<int> OnMouseWheel(std::int16_t wheelDelta, int wheelScrollLines);

private:
    int scrollBy(ScrollAxis axis, std::int64_t delta);
    int updateScrollBar(ScrollAxis axis, int extent);

    PixelSize m_pageSize;
    PixelSize m_displaySize;
    PixelSize m_scrollPos;
    PixelSize m_barMaximum;
};
