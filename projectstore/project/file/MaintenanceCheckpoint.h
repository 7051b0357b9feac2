#pragma once

#include <functional>
#include <string_view>

// The points of the upgrade or repair of a project file between which the
// work may be cut short (a killed process, a lost power supply). Tests set a
// hook that stops the process at a chosen point; otherwise a checkpoint
// does nothing.
void reachMaintenanceCheckpoint(std::string_view where);

// Sets the hook that every checkpoint calls with its name (an empty
// function: none). Not thread-safe: set it before any project is opened.
void setMaintenanceCheckpointHook(std::function<void(std::string_view)> hook);
