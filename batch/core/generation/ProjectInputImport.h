#pragma once

#include "batch/core/generation/EntryImport.h"
#include "setupdialogs/selection/Paths.h"

#include <string>
#include <vector>

// Imports the selected channels of another project, with their results and
// every result of it that has no samples, then writes the generated
// project to disk; it then counts. A selection names a channel by its
// device name, start index and channel id. A cancellation stops gathering
// the selections: what was gathered is still copied. A source that cannot
// be opened or listed is logged and imports nothing; a failed copy is
// logged and the write still follows; a failed write is logged and the
// input does not count.
EntryImport importProjectInput(ImportTarget& target, const std::string& path,
                               const std::vector<Paths>& selections);
