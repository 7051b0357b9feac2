#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

struct ProcessingCommandContext;

// The switches of the configuration in use that the ribbon toggles. Each
// command inverts its switch and saves the configuration, with or without an
// active document, then applies the change to the document when there is
// one.

// Absolute resistivity: the value pane shows the values again.
void onAbsRho(ProcessingCommandContext& context);
// Reverse polarity: the current result's polarity is inverted, then the
// value pane shows the values again.
void onReversePolarity(ProcessingCommandContext& context);
// The Cole-Cole fit: the display of the fitted curves follows it; the views
// then synchronise by force under automatic synchronisation (hint 342), or
// else redraw the curves of a result fitted before (346).
void onFitColeCole(ProcessingCommandContext& context);
// The rising-IP correction: the polarisation is computed by fit at low
// frequency (3) instead of standard (1), and back; any other computation
// becomes standard.
void onRisingIpCorrection(ProcessingCommandContext& context);

// Disabled without a document; checked while the switch is on.
RibbonElementState absRhoState(const ProcessingCommandContext& context);
RibbonElementState reversePolarityState(const ProcessingCommandContext& context);
RibbonElementState fitColeColeState(const ProcessingCommandContext& context);
// Always enabled; checked while the polarisation is fitted at low frequency.
RibbonElementState risingIpCorrectionState(const ProcessingCommandContext& context);
