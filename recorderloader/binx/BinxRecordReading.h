#pragma once

#include "recorderloader/binx/BinxInput.h"
#include "recorderloader/binx/BinxRecord.h"

// Reads one record of any record version at the stream's position, field by
// field, skipping what that version does not carry and filling the fields it
// lacks by the format's rules: a polarisation compute type of 1 before
// version 14, the window table of BinxWindowTable.h, and the global grid flag
// from the grid origin where it is not stored (versions below 13 and 14).
// No value is validated. Throws std::runtime_error "error reading file" when
// a field cannot be read whole or a length or count exceeds the stream.
BinxRecord readBinxRecord(BinxInput& in);
