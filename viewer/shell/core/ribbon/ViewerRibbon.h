#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"
#include "viewer/shell/core/startup/ApplicationState.h"

// The ribbon the main frame shows: the viewer's layout with the elements of
// the application's mode, translated in its language.
RibbonDescription buildViewerRibbon(const ApplicationState& app);
