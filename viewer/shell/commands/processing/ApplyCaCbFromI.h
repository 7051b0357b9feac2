#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

struct ProcessingCommandContext;

// Where the A and B electrodes of a result come from: the I recording, or
// the V recording.

// "Apply A and B positions from I": inverts the choice.
void onApplySpaFromI(ProcessingCommandContext& context);
// Sets the choice and saves the configuration, then applies it to the
// current result of the active document.
void setApplyCaCbFromI(ProcessingCommandContext& context, bool value);
// The same for a selection made from the command line, for this run only:
// the choice is applied but not saved, so that opening data from another
// program never changes the configuration stored as the one in use.
void setApplyCaCbFromIForSelection(ProcessingCommandContext& context, bool value);

// Always enabled; checked while the positions come from I.
RibbonElementState applySpaFromIState(const ProcessingCommandContext& context);
