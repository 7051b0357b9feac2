#pragma once

#include "projectstore/project/processing/AssociatiedIV.h"
#include "projectstore/project/processing/ProjectProcessorOptions.h"
#include "projectstore/project/processing/VStartComputation.h"

#include <memory>

class ProjectFile;
class ProjectProcessorProcessCallback;

// The processing runs of ProjectProcessor::processData, without the closing
// repack, over the computation of one V start that they are given.
namespace ProjectProcessing {

// Every match of the association: numberOfSteps (the number of matches),
// then each I channel against each V start of its group, the results
// stored by the options' `existing`.
void processMatches(const std::shared_ptr<ProjectFile>& file, const AssociatiedIV& association,
                    const ProjectProcessorOptions& options,
                    ProjectProcessorProcessCallback& callback, unsigned mtLevel,
                    const VStartComputation& computation);

// Every V start of the map alone: numberOfSteps (the number of V channels),
// then the results stored without I channel by the options' `existing`.
void processVStartsAlone(const std::shared_ptr<ProjectFile>& file,
                         const AssociatiedIV::ChannelMap& vChannels,
                         const ProjectProcessorOptions& options,
                         ProjectProcessorProcessCallback& callback, unsigned mtLevel,
                         const VStartComputation& computation);

} // namespace ProjectProcessing
