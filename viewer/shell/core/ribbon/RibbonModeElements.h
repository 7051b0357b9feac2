#pragma once

#include "viewer/shell/core/ribbon/RibbonDescription.h"

// Adds the elements that depend on the mode, before the translation: with
// `switchL` (keys l or e) the Vp computation combo, the Log panel, the
// button of the filter data of I and the filters button; without it the
// rising IP correction check box; with `switchE` (key e) the button that
// adds JNR files as I waves, fifth in the application menu. A category or
// panel is found by its symbol, the first that matches; an element whose
// place is missing is not added.
void addModeElements(RibbonDescription& ribbon, bool switchL, bool switchE);
