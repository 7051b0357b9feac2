#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

// The combos of the "Graphs" panel. Each takes the selected item (-1 when
// none is) and returns the item the combo shows: with nothing selected, the
// first one.

// Type of legend: item 1 shows date and time, item 0 seconds (stored at
// once). With a document, an open split window follows the new mode, and
// the views refresh.
int selectTypeOfLegend(FrameCommandContext& context, COmbrel2Doc* document, int selectedItem);

// Type of zoom: always horizontal, item 1 also vertical (both stored at
// once); the active document's views refresh.
int selectTypeOfZoom(FrameCommandContext& context, COmbrel2Doc* document, int selectedItem);
