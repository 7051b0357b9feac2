#pragma once

#include "batch/core/startup/BatchSession.h"
#include "setupdialogs/configuration/ProcessingSetup.h"

#include <ctime>

// Writes the head of a run's report on the info stream: the start date and
// time (local time) between two rows of hyphens, the PROCESS part (type of
// process, anti-spikes, IP windowing, statistic, front detector, drift
// extractor), the OPTIONS part when A and B come from I or the time is
// manual, the polarisation computation (with the advanced options) or the
// rising-IP correction, and the report rule. Each line is one Journal
// statement, so no other thread's text can fall inside a line.
void writeProcessSetup(const BatchSession& session, const ProcessingSetup& setup,
                       std::time_t startTime);
