#pragma once

#include <functional>
#include <string>

// Runs one step of taking back a failed write. A step that fails is logged
// ("could not remove " + what + ": " + the error) and never thrown, so that
// the steps after it still run and the caller can report the first failure.
void undoStep(const std::string& what, const std::function<void()>& step) noexcept;
