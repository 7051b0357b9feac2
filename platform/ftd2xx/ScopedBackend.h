#pragma once

#include "platform/ftd2xx/Backend.h"

namespace ftd2xx {

// Serves every call of the layer from `backend` for the lifetime of the scope
// (tests put a simulated converter behind it this way). Handles opened before
// are invalid meanwhile; converters opened through `backend` and still open
// when the scope ends are closed, and their handles stay invalid. Scopes nest.
class ScopedBackend {
public:
    explicit ScopedBackend(Backend& backend);
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;
    ~ScopedBackend();
};

} // namespace ftd2xx
