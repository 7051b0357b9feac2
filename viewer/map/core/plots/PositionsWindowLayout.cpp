#include "viewer/map/core/plots/PositionsWindowLayout.h"

#include <algorithm>

namespace {

// The places of the window's dialog template (its dialog units in the
// window's 8-point font) in pixels.
constexpr PlaneRect s_template_button{11, 11, 159, 33};
constexpr PlaneRect s_load_button{176, 11, 75, 33};
constexpr PlaneRect s_advanced_template_button{570, 11, 216, 23};
constexpr PlaneRect s_device_label{11, 49, 120, 13};
constexpr PlaneRect s_device_list{140, 46, 647, 24};

constexpr int s_pane_gap = 61;
constexpr int s_pane_left = 5;
constexpr int s_pane_right_margin = 10;
constexpr int s_pane_bottom_margin = 21;

// The frame's toggle buttons of 32 by 29 dialog units, and the tabs 31 units
// down, one unit above the bottom.
constexpr int s_toggle_width = 48;
constexpr int s_toggle_height = 47;
constexpr int s_toggle_step = 50;
constexpr int s_tabs_top = 50;
constexpr int s_tabs_bottom_margin = 2;

PlaneRect placed(int x, int y, int width, int height) {
    return {x, y, std::max(width, 0), std::max(height, 0)};
}

} // namespace

PositionsWindowLayout layoutPositionsWindow(int width, int height) {
    const int panesTop = s_template_button.height + s_pane_gap;
    return {s_template_button,
            s_load_button,
            s_advanced_template_button,
            s_device_label,
            s_device_list,
            placed(s_pane_left, panesTop, width - s_pane_left - s_pane_right_margin,
                   height - s_pane_bottom_margin - panesTop)};
}

PositionFrameLayout layoutPositionFrame(int width, int height) {
    const auto toggle = [](int index) {
        return PlaneRect{index * s_toggle_step, 0, s_toggle_width, s_toggle_height};
    };
    return {toggle(0), toggle(1), toggle(2),
            placed(0, s_tabs_top, width, height - s_tabs_top - s_tabs_bottom_margin)};
}
