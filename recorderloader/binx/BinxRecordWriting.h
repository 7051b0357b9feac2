#pragma once

#include "recorderloader/binx/BinxRecord.h"

#include <ostream>

// Writes the record in the current record version, whatever version it was
// read in: every field in file order, the key texts as strings, the
// associated result ids in ascending order and the window table as a counted
// list in key order.
void writeBinxRecord(std::ostream& out, const BinxRecord& record);
