#pragma once

#include "viewer/shell/core/ribbon/ResourceStrings.h"
#include "viewer/shell/core/ribbon/RibbonDescription.h"

// Replaces the symbols of the ribbon by their texts from the resource
// module: the names of the categories and panels, and the elements of the
// categories with the items of their menus (description, text and tooltip;
// the description of ribbonDescriptionIds where it has one), then the
// elements of the application menu (text only). A symbol without an entry in
// ribbonTextIds, or whose string cannot be loaded, stays as it is and writes
// one line on Journal's debug stream: 'symbol: "<symbol>" not found' or
// 'symbol: "<symbol>" cannot be loaded'. Empty texts of panels and elements
// write nothing.
void translateRibbon(RibbonDescription& ribbon, const ResourceStrings& strings);
