#pragma once

#include <functional>

class ProgressCallback;
class TPortVirt;

namespace devicelink {

// Thrown inside a transfer when the user asked to stop; never leaves it.
struct TransferCancelled {};

// A point where a transfer asks whether the user stopped it.
void stopWhenCancelled(const ProgressCallback& progress);

// Runs one transfer over `port`. A cancellation closes the link and returns
// quietly (false); any failure closes the link and goes on to the caller.
bool runTransfer(TPortVirt& port, const std::function<void()>& transfer);

} // namespace devicelink
