#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

struct ProcessingCommandContext;

// The buttons of the "Compute" panel. Each tells the views of the active
// document what to do (nothing happens without one): Compute applies the
// values edited in the value pane and synchronises by force (hint 410),
// Reset resets the time window (341), Get T takes it from the zoomed graph
// (340) and Next moves it onto the synchronised injection (344).
void onCompute(ProcessingCommandContext& context);
void onReset(ProcessingCommandContext& context);
void onGetT(ProcessingCommandContext& context);
void onNext(ProcessingCommandContext& context);

// Compute needs a current V channel, Reset and Get T a current I or V
// channel, Next a synchronised injection.
RibbonElementState computeState(const ProcessingCommandContext& context);
RibbonElementState resetState(const ProcessingCommandContext& context);
RibbonElementState getTState(const ProcessingCommandContext& context);
RibbonElementState nextState(const ProcessingCommandContext& context);
