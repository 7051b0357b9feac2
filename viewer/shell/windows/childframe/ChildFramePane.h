#pragma once

#include "commonkit/Language.h"

#include <Qt>
#include <array>
#include <string>

// The eleven docking panes of a child frame, in the order of their creation.
enum class ChildFramePane {
    fft,
    stack,
    chargeabilityRising,
    chargeabilityDecay,
    positions,
    map,
    values,
    chargeabilityWindowsDecay,
    chargeabilityWindowsRising,
    activeOptions,
    dataSelector,
};

inline constexpr std::array<ChildFramePane, 11> allChildFramePanes = {
    ChildFramePane::fft,
    ChildFramePane::stack,
    ChildFramePane::chargeabilityRising,
    ChildFramePane::chargeabilityDecay,
    ChildFramePane::positions,
    ChildFramePane::map,
    ChildFramePane::values,
    ChildFramePane::chargeabilityWindowsDecay,
    ChildFramePane::chargeabilityWindowsRising,
    ChildFramePane::activeOptions,
    ChildFramePane::dataSelector,
};

// The control id of a pane; the pane's object name, under which its place is
// saved in the layout, is made of it.
int childFramePaneId(ChildFramePane pane);

// The side that a pane is docked to when it is created.
Qt::DockWidgetArea childFramePaneSide(ChildFramePane pane);

// The caption of a pane in the language.
std::string childFramePaneCaption(ChildFramePane pane, AppLanguage language);
