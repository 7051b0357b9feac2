#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <cstdint>
#include <optional>
#include <vector>

// A switch of the ribbon over one flag of the frame: the handler inverts the
// flag (a stored flag is written to the preferences at once), writes its
// event line when it has one and sends its hint to the active document's
// views; with a document, a switch that was just turned on may then act on
// it. A switch that needs a document changes nothing without one.
struct SwitchCommand {
    unsigned int id;
    bool FrameState::*flag;
    bool needsDocument;
    std::optional<std::int64_t> hint;
    const char* eventWhenOn;
    const char* eventWhenOff;
    // The update rule's enabling; the element is ticked as the flag.
    bool (*enabled)(const FrameState& frame, const COmbrel2Doc* document);
    // Run on the active document once the flag is on; none for most.
    void (*afterSwitchedOn)(COmbrel2Doc& document);
};

// Runs the switch.
void toggleSwitch(const SwitchCommand& command, FrameState& frame, COmbrel2Doc* document);

// Stores the flag showOnlyVMatchI and writes "Show only V match I" or "Show
// all I and V" to the event stream. The data selector calls it too.
void setShowOnlyVMatchI(FrameState& frame, bool value);

// The display switches, the automatic synchronisation, the SP curve and the
// V selectors that match the I selection.
std::vector<FrameCommand> displaySwitchCommands();
