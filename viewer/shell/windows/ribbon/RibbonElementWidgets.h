#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"
#include "viewer/shell/windows/ribbon/RibbonCommandMap.h"

#include <QWidget>

// The widget of an element of a panel, registered with its command's action:
// a tool button (large, or small on one row; a menu button opens the menu of
// its items), a check box, a combo with its label, a label or a separator
// line. Every widget follows its action's enabled state and tooltip; a check
// box also its checked state.
QWidget* makeRibbonElementWidget(const RibbonElement& element, bool large,
                                 RibbonCommandMap& commands, QWidget* parent);

// The height of a large button: three rows of small elements.
constexpr int ribbonLargeButtonHeight = 72;
