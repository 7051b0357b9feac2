#pragma once

#include "commonkit/Language.h"
#include "projectstore/project/processing/ProjectProcessor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ProjectFile;

// The name of a device of the project; throws a standard exception when the
// device cannot be read.
using DeviceNameLookup = std::function<std::string(std::uint64_t deviceId)>;

// Writes the gaps of a project on the warning stream, I before V: for the
// user serial numbers of the files, under "Missing files numbers <kind> : ",
// one bullet line per gap with the missing number or the range of them;
// for the start indexes, under "Missing starts numbers <kind> : ", a line
// per device with gaps and a bullet line per gap, the starts counted from 1.
// A kind without any gap writes nothing. A device that cannot be read is
// named "id <id>" after an error line.
void writeMissingNumbers(AppLanguage language, const ProjectProcessor::MissingUserSerials& files,
                         const ProjectProcessor::MissingStarts& starts,
                         const DeviceNameLookup& deviceName);

// The gaps that the processor's check finds in the project, written as
// above; nothing without a project or a processor.
void writeMissingNumbers(AppLanguage language, ProjectProcessor* processor,
                         const std::shared_ptr<ProjectFile>& project);
