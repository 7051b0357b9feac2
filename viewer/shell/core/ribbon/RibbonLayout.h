#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"

// The viewer's ribbon as it is loaded, before the elements that depend on
// the mode are added and before its symbols are translated.
RibbonDescription viewerRibbonLayout();
