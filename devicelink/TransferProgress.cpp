/*
 * Adds a byte count to the bar's position and applies the wrap rule.
 */
#include "devicelink/TransferProgress.h"

#include "commonkit/ProgressCallback.h"

namespace devicelink {

void advanceProgress(ProgressCallback& progress, int count, ProgressWrap wrap) {
    int position = progress.GetPos() + count;
    // With maximum 40, position 40 stays under aboveMaximum but becomes 0 under atMaximum.
    if ((wrap == ProgressWrap::aboveMaximum && position > progress.GetMax()) ||
        (wrap == ProgressWrap::atMaximum && position >= progress.GetMax())) {
        position = 0;
    }
    progress.SetPos(position);
}

} // namespace devicelink
