#pragma once

#include <cstdint>

struct ProcessingCommandContext;

// What the update rules and handlers read of the active document.

bool hasDocument(const ProcessingCommandContext& context);
// Whether the active document holds a current channel of that side.
bool hasCurrentIChannel(const ProcessingCommandContext& context);
bool hasCurrentVChannel(const ProcessingCommandContext& context);

// Sends the hint to the views of the active document, when there is one.
void notifyViews(const ProcessingCommandContext& context, std::int64_t hint);
