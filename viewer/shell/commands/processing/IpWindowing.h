#pragma once

#include "signalcore/model/InjectionPeriodData.h"
#include "viewer/shell/commands/processing/RibbonElementState.h"

struct ProcessingCommandContext;

// The chargeability windows: the scheme that cuts the decay into windows.

// Arithmetic, semi-logarithmic, logarithmic or Cole-Cole: the scheme is
// saved, the current pair synchronised again under automatic
// synchronisation, and the views told (hint 347).
void onIpWindowing(ProcessingCommandContext& context, InjectionPeriodData::IPWindowing windowing);
// Programmable windows: the scheme is saved whatever follows; with a current
// V channel the user then edits the windows, which are saved and installed
// on OK, and, confirmed or not, the pair is synchronised again under
// automatic synchronisation and the views told (hint 347).
void onProgWindows(ProcessingCommandContext& context);

// Disabled without a document; checked while the scheme is in use.
RibbonElementState ipWindowingState(const ProcessingCommandContext& context,
                                    InjectionPeriodData::IPWindowing windowing);
// Enabled with a current V channel; checked while the programmable windows
// are in use.
RibbonElementState progWindowsState(const ProcessingCommandContext& context);
