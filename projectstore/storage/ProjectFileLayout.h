#pragma once

#include "platform/h5/Location.h"
#include "platform/h5/PropertyLists.h"

// The properties and the committed types that a new project file is made
// with (the tables themselves are made by their own creators).

// A project file tracks its free space while it is open only: free-space
// managers with aggregators, a threshold of 1 byte, nothing persisted.
// (Files made before persisted their free space: HDF5 rewrites those
// records at every close, and a process killed in the middle of a close left
// a file that nothing opens, its last committed state lost with it. Such a
// file opens still; the project code drops the records on its first
// read-write opening, h5::File::stopPersistingFreeSpace.) Since nothing
// remembers the free space across closes, the repack estimates it as the
// bytes that no object takes (h5::File::bytesInUse).
h5::FileCreationProperties projectFileCreationProperties();

// How the project code opens a project file: without HDF5's own lock, since
// the project code holds a lock of the same kind itself (ProjectLock).
// Other code of the process that opens a project file while a ProjectFile
// has it open must open it with these properties too: HDF5 refuses a second
// opening of an open file with another locking setting.
h5::FileAccessProperties projectFileAccessProperties();

// The group /results/vectorData carries the deflate filter at level 9.
h5::GroupCreationProperties vectorDataGroupProperties();

// Commits into /global the record types of the result data groups:
// "curveType", "polarizationType", "stackType", "stackSampleType",
// "filterType", in this order.
void commitResultDataTypes(h5::Location& global);
