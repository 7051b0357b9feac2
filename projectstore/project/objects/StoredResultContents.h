#pragma once

#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultRecord.h"

// A result as it is to be stored: its row and the whole contents of its
// data group, built and checked before any of it is written, so that a
// result that cannot be stored leaves the project as it was.
struct StoredResultContents : ResultDataRows {
    Project_Result_t row;
    ResultDataGroupSetup setup;
};
