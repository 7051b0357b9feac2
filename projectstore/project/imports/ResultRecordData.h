#pragma once

#include "projectstore/project/objects/StoredResultContents.h"

#include <vector>

class Result_Reader;

// The stored result that one record of a result file becomes; the row's V
// and I channel ids are left to the import.
using ResultRecordData = StoredResultContents;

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
