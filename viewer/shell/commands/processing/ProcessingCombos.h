#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

#include <string>

struct ProcessingCommandContext;

// The combos of the "Filters" panel, whose items are those of the frame's
// configuration (FrameConfiguration): the statistic that combines the
// stacks, the front detector and the drift (SP) extractor.

// The statistic of that item text is saved and logged; under automatic
// synchronisation the current pair is synchronised again, its errors shown,
// and the wave graphs refilled (hint 325). std::runtime_error for a text
// that names no statistic.
void onStatistic(ProcessingCommandContext& context, const std::string& itemText);
// The type of the item at that index (-1 for none selected: the first item)
// is saved and built into the active document, and the current pair is
// synchronised again under automatic synchronisation. Nothing happens
// without a document, or for an index that names no item.
void onFrontDetector(ProcessingCommandContext& context, int selectedItem);
void onSpExtractor(ProcessingCommandContext& context, int selectedItem);

// Each shows selected the item of the configuration in use. The statistic
// needs a document, the two others a current V channel.
RibbonElementState statisticState(const ProcessingCommandContext& context);
RibbonElementState frontDetectorState(const ProcessingCommandContext& context);
RibbonElementState spExtractorState(const ProcessingCommandContext& context);
