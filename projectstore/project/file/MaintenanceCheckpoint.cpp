/*
 * Keeps one hook for the whole process in a function-local static, and calls it with the name of a
 * checkpoint if one is set.
 */
#include "projectstore/project/file/MaintenanceCheckpoint.h"

#include <utility>

namespace {

std::function<void(std::string_view)>& checkpointHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

} // namespace

void reachMaintenanceCheckpoint(std::string_view where) {
    if (const auto& hook = checkpointHook())
        hook(where);
}

void setMaintenanceCheckpointHook(std::function<void(std::string_view)> hook) {
    checkpointHook() = std::move(hook);
}
