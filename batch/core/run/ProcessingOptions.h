#pragma once

#include "projectstore/project/processing/ProjectProcessorOptions.h"

class ProcessingSetup;

// The options with which a run processes its whole project, from the run's
// configuration: the front detector and the drift extractor named by the
// process record, the anti-spike post-processing, the IP windowing, the
// statistic, the Cole-Cole fit, the polarity rules, where A and B come from,
// the results to skip, and the injection chosen by hand with manual time.
// Start-time offsets are always saved; every other option keeps its default,
// the smoothing filter among them (the configuration's filter chain does not
// take part in a run).
//
// The user windows are not applied here: see UserWindowsOverride. Throws
// std::invalid_argument when no front detector or no drift extractor has
// the configured name.
ProjectProcessorOptions buildProcessingOptions(const ProcessingSetup& setup);
