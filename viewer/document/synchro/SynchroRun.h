#pragma once

#include "commonkit/Language.h"
#include "commonkit/ProgressWindow.h"
#include "setupdialogs/configuration/TypeOfProcess.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/shell/core/ports/ProgressRunner.h"

#include <functional>
#include <string>

class COmbrel2Doc;

// What a synchronisation or a result run takes from the frame's processing
// setup.
struct SynchroChoices {
    TypeOfProcess typeOfProcess;
    InjectionPeriodData::IPWindowing ipWindowing;
    bool fitColeCole;
    StatisticFunctionType statistic;
    PolarizationComputeType computeType;
    IV_SynchronizedInjection::FilterList smoothing;
    IV_SynchronizedInjection::FilterList postProcessing;
};

// The choices of a synchronisation: the frame's smoothing filters and, with
// the anti-spikes switch, the spike filter after the stacking.
SynchroChoices synchronisationChoices(const COmbrel2Doc& document);
// Those of a recomputed result: no post-processing.
SynchroChoices resultChoices(const COmbrel2Doc& document);

// The window of every run here: "Please wait...", one bar, "Cancel".
ProgressRequest synchroProgressRequest(AppLanguage language);

// Runs a worker's body; a std::exception from it is logged under the
// operation's name and ends the window as failed. Returns the exception's
// text, empty when there was none.
std::string runGuarded(ProgressWindow& window, const char* operation,
                       const std::function<void()>& body);

// The end of a worker whose work succeeded or not: done only when it did and
// the window was not cancelled.
void finishRun(ProgressWindow& window, bool succeeded);
