#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"
#include "viewer/shell/windows/ribbon/RibbonCommandMap.h"

#include <QMenu>
#include <vector>

// Adds menu entries for elements: buttons as their commands' actions,
// labels as plain texts, separators as separators.
void addRibbonMenuItems(QMenu& menu, const std::vector<RibbonElement>& items,
                        RibbonCommandMap& commands);
