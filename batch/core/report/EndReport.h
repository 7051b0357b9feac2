#pragma once

#include "batch/core/callbacks/ChannelIssue.h"
#include "commonkit/Language.h"

#include <cstdint>
#include <memory>
#include <vector>

class ProjectFile;
class ProjectProcessor;
class RunTally;

// Writes the issues as a table under the title "Warnings : " (warning
// stream) or "Errors : " (error stream), after an empty line; the columns fit
// the longest device name and the longest message, counted in characters.
// No issue writes nothing at all.
void writeMessageTable(AppLanguage language, const std::vector<ChannelIssue>& issues,
                       bool isErrors);

// The end of a run's report: the warnings table, the errors table, the
// counts and the closing lines with the elapsed time.
void writeEndReport(AppLanguage language, const RunTally& tally, const ProjectProcessor& processor,
                    const std::shared_ptr<ProjectFile>& project, std::int64_t elapsedSeconds);
