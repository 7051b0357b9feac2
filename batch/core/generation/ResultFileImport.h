#pragma once

#include "batch/core/generation/EntryImport.h"

#include <string>

// Imports every record of a TMQ, BINX or BIN result file (by its extension,
// in any case); a file of another extension imports nothing, which a
// warning tells (no reader of Duvid takes it: a VOMA recording, for one).
// The first record of a TMQ file, or of a BINX file when it lies on the
// global grid, gives the project its global grid, which every electrode
// then follows.
// A file that cannot be read, or whose grid cannot be set, is logged and
// imports nothing; a record that cannot be stored is logged and the next
// one follows. Result files never count; a cancellation once the file is
// read imports nothing and gives Cancelled.
EntryImport importResultFile(ImportTarget& target, const std::string& path);
