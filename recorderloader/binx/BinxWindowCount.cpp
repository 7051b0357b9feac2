/*
 * Counts the windows in one pass over all widths, going on after the run has ended so that later
 * stray values are still reported. Widths 20, 20, 0, 40 count as 2, with a warning for index 3.
 */
#include "recorderloader/binx/BinxWindowCount.h"

#include "journal/Journal.h"

#include <ostream>

std::uint32_t countBinxWindows(const std::array<std::int32_t, binxWindowCount>& widths) {
    std::uint32_t count = 0;
    bool stopped = false;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] < 0) {
            Journal::warning() << "negative TM " << i << " found, skipping next" << std::endl;
            stopped = true;
        } else if (widths[i] == 0) {
            stopped = true;
        } else if (stopped) {
            Journal::warning() << "non zero TM " << i << " found after zero one, ignoring"
                               << std::endl;
        } else {
            ++count;
        }
    }
    return count;
}
