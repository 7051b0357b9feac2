/*
 * Uses an exception to unwind a cancelled transfer from any depth, and tells that case apart from
 * real failures.
 */
#include "devicelink/TransferControl.h"

#include "commonkit/ProgressCallback.h"
#include "devicelink/TPortVirt.h"

namespace devicelink {

void stopWhenCancelled(const ProgressCallback& progress) {
    if (progress.IsCancelled()) {
        throw TransferCancelled{};
    }
}

bool runTransfer(TPortVirt& port, const std::function<void()>& transfer) {
    try {
        transfer();
        return true;
    } catch (const TransferCancelled&) {
        port.close();
        return false;
    } catch (...) {
        // Closing first hands the caller the error with the link down.
        port.close();
        throw;
    }
}

} // namespace devicelink
