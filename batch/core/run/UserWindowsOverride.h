#pragma once

#include "signalcore/model/InjectionAnalysisScheme.h"

#include <memory>
#include <utility>
#include <vector>

class InjectionPeriodData;
class ProcessingSetup;
struct ProjectProcessorOptions;

// Gives the configured user windows (the programmable IP windows, in
// milliseconds) to the period data that a run's processing reads them from,
// for as long as the object lives: every standard injection period of the
// process when the IP windowing is the programmable one, and the injection
// chosen by hand with manual time, whatever the IP windowing.
//
// The standard periods are shared by the whole process, so each one gets
// back the user windows it had when the object is destroyed: a run does not
// change them for the rest of the program's life.
class UserWindowsOverride {
public:
    UserWindowsOverride(const ProcessingSetup& setup, const ProjectProcessorOptions& options);
    ~UserWindowsOverride();

    UserWindowsOverride(const UserWindowsOverride&) = delete;
    UserWindowsOverride& operator=(const UserWindowsOverride&) = delete;

private:
    // Each period data changed, with the user windows it had before.
    std::vector<std::pair<std::shared_ptr<InjectionPeriodData>, InjectionAnalysisScheme>>
        m_previous;
};
