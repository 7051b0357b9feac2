#pragma once

#include "batch/core/FileSelections.h"
#include "batch/core/inputtree/InputFileKind.h"
#include "batch/core/inputtree/InputTreeItems.h"

#include <string>

// One selection per checked leaf below the branch's root, depth first and
// children in tree order, built from the leaf and its ancestors: the file
// item gives the path, a project's device its name, a start its index and
// status id, a channel its index and channel id. The leaves of the "Result"
// branch are named after the branch's text. A branch without items selects
// nothing.
//
// Paths holds 32-bit ids and indexes: a leaf whose record id or index does
// not fit (ids up to 4294967294, indexes up to 2147483647) is left out and
// written to the error stream, never truncated.
FileSelections collectCheckedPaths(const InputTreeItems& items, InputItemId branchRoot,
                                   InputBranch branch);
