#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

struct ProcessingCommandContext;

// "Change I date" and "Change V date": the user edits the start time of the
// current channel's start on its device's clock; on OK the start is moved by
// the difference and saved at once, and the data selector of that side is
// refilled without preselection, which hands the channel it selects to the
// document. Nothing happens without a current channel of that side.
void onChangeDateIab(ProcessingCommandContext& context);
void onChangeDateVmn(ProcessingCommandContext& context);

// Enabled with a current channel of that side.
RibbonElementState changeDateIabState(const ProcessingCommandContext& context);
RibbonElementState changeDateVmnState(const ProcessingCommandContext& context);
