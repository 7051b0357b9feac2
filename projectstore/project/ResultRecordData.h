#pragma once

#include "projectstore/storage/ResultDataGroupFiles.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/ResultRecord.h"
#include "projectstore/storage/ResultSubTables.h"

#include <vector>

class Result_Reader;

// The stored result that one record of a result file becomes: its row and
// the whole contents of its data group, read and checked before anything is
// written, so that a record that cannot be stored leaves the project as it
// was.
struct ResultRecordData {
    // The row; its V and I channel ids are left to the import.
    Project_Result_t row;
    ResultDataGroupSetup setup;
    FilterList filters;
    FilterList postFilters;
    std::vector<Project_Stack_t> vStack;
    std::vector<Project_Stack_t> iStack;
    std::vector<Project_Curve_t> curves;
    std::vector<Project_Polarization_t> polarization;
    std::vector<Project_stack_sample_t> stamps;
};

// Reads the record, whose I side is stored when `hasIChannel`. A missing
// stack error reads as 0, and so does a window value that the record does
// not give. Refused:
// - with an I channel, stacks of I and V that differ in number or in the
//   phase of one stack (the std::logic_error of pairedStackStamps);
// - a stack whose length is not the samples per period of its side, or
//   fewer stamps than stacks (std::length_error "incorrect stack data
//   length"), which the data group would refuse;
// - a record that breaks its own lists (std::invalid_argument "result
//   record " + the fault): no IP-window boundaries, curves whose lengths
//   are not all the span of the windows (or all 0), more window values than
//   windows, more stack errors than stack values, or stack counts whose sum
//   does not fit in 64 bits.
ResultRecordData readResultRecord(const Result_Reader& record, bool hasIChannel);
