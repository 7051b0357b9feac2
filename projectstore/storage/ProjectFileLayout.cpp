/*
 * Builds the property lists and commits the record types for a new project file; each property
 * function returns a new list by value, so a caller can change its own freely.
 */
#include "projectstore/storage/ProjectFileLayout.h"

#include "projectstore/storage/ResultDataRecords.h"

h5::FileCreationProperties projectFileCreationProperties() {
    h5::FileCreationProperties properties;
    // The false is the persist flag and the 1 the threshold in bytes.
    properties.setFileSpaceStrategy({H5F_FSPACE_STRATEGY_FSM_AGGR, false, 1});
    return properties;
}

h5::FileAccessProperties projectFileAccessProperties() {
    h5::FileAccessProperties properties;
    properties.setFileLocking(false);
    return properties;
}

h5::GroupCreationProperties vectorDataGroupProperties() {
    h5::GroupCreationProperties properties;
    properties.addDeflate(9);
    return properties;
}

void commitResultDataTypes(h5::Location& global) {
    createCurveType().commit(global, "curveType");
    createPolarizationType().commit(global, "polarizationType");
    createStackType().commit(global, "stackType");
    createStackSampleType().commit(global, "stackSampleType");
    createFilterType().commit(global, "filterType");
}
