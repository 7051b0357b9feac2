/*
 * Rebuilds all rows from a map keyed by time, which sorts them and merges a click on an existing
 * start into that row.
 */
#include "viewer/panes/core/wavelayout/SplitClick.h"

#include "viewer/document/splitrows/SplitRowModel.h"

#include <iterator>
#include <map>

void addSplitAt(SplitRowModel& rows, const HighPrecisionTime& time) {
    std::map<HighPrecisionTime, bool> splits = rows.getSplitList();
    splits[time] = true;
    rows.deleteAllRow();
    for (auto split = splits.begin(); split != splits.end(); ++split) {
        const auto next = std::next(split);
        const bool last = next == splits.end();
        const std::size_t row = rows.addRow() - 1;
        rows.setRow(row, split->first, last ? rows.getUpperBound() : next->first, false);
        // Only the last row passes true here.
        rows.setKeep(row, split->second, last);
    }
}
