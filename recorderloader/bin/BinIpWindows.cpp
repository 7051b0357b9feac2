/*
 * Counts the leading run of positive widths; the loop runs on past the first stop only to report
 * what follows it.
 */
#include "recorderloader/bin/BinIpWindows.h"

#include "journal/Journal.h"

std::size_t countValidIpWindows(const BinIpWindowWidths& widths) {
    std::size_t valid = 0;
    bool stopped = false;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const float width = widths[index];
        if (width < 0.0f) {
            Journal::warning() << "negative TM" << index << " found, skipping next" << std::endl;
            stopped = true;
        } else if (width == 0.0f) {
            stopped = true;
        } else if (stopped) {
            Journal::warning() << "non zero TM" << index << " found after zero one, ignoring"
                               << std::endl;
        } else {
            // Widths 10, 20, 0, 5 give 2: the zero stops the count silently, the 5 only draws a
            // warning.
            ++valid;
        }
    }
    return valid;
}
