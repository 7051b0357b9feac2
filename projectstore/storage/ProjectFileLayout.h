#pragma once

#include "platform/h5/Location.h"
#include "platform/h5/PropertyLists.h"

// The properties and the committed types that a new project file is made
// with (the tables themselves are made by their own creators).

// A project file keeps its free space: free-space managers with
// aggregators, the free space persisted in the file, a threshold of 1 byte.
h5::FileCreationProperties projectFileCreationProperties();

// The group /results/vectorData carries the deflate filter at level 9.
h5::GroupCreationProperties vectorDataGroupProperties();

// Commits into /global the record types of the result data groups:
// "curveType", "polarizationType", "stackType", "stackSampleType",
// "filterType", in this order.
void commitResultDataTypes(h5::Location& global);
