/*
 * Passes the parts of a prepared result to its data group one by one; the flag of setStack picks V
 * (true) or I (false).
 */
#include "projectstore/project/objects/StoredResultContents.h"

void writeDataGroupContents(ResultDataGroup& group, const StoredResultContents& contents) {
    group.setFilters(contents.filters);
    group.setPostFilters(contents.postFilters);
    group.setStack(true, contents.vStack);
    group.setStack(false, contents.iStack);
    group.setPolarization(contents.polarization);
    group.setCurves(contents.curves);
    group.setStackSamples(contents.stamps);
}
