#pragma once

#include "batch/core/generation/BranchSelections.h"
#include "batch/core/generation/EntryImport.h"

// Imports every input of the merged selections into the project, in the
// order of their paths: a project input by its selections, a recording
// through the reader that its extension registers, a result file by its
// records. Each input that fails is logged and the next one follows; the
// file bar advances one step per input and a cancellation that it reports
// ends the import. Returns the number of inputs that count: recordings and
// projects imported and written to disk, never result files.
unsigned int addToProject(ImportTarget& target, const FileSelections& merged);
