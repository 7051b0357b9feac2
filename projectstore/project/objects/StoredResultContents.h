#pragma once

#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/ResultRecord.h"
#include "projectstore/storage/ResultSubTables.h"

#include <vector>

// A result as it is to be stored: its row and the whole contents of its
// data group, built and checked before any of it is written, so that a
// result that cannot be stored leaves the project as it was.
struct StoredResultContents {
    Project_Result_t row;
    ResultDataGroupSetup setup;
    FilterList filters;
    FilterList postFilters;
    std::vector<Project_Stack_t> vStack;
    std::vector<Project_Stack_t> iStack;
    std::vector<Project_Polarization_t> polarization;
    std::vector<Project_Curve_t> curves;
    std::vector<Project_stack_sample_t> stamps;
};

// Writes every list of `contents` into the result's new data group.
void writeDataGroupContents(ResultDataGroup& group, const StoredResultContents& contents);
