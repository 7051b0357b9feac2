#pragma once

#include "batch/core/callbacks/ChannelIssue.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// What a run counts and gathers for its report: the figures, counted by the
// overlap and processing callbacks, and the issues and current device names
// met in results. The callbacks add to it from the pipeline's input and
// output stages at the same time: the counters are atomic and the lists and
// the set are guarded by one mutex, from which the accessors copy them out.
class RunTally {
public:
    std::atomic<int> m_nbNegativeRho{0};
    std::atomic<int> m_nbNegativeM{0};
    std::atomic<int> m_nbNotProcessed{0};
    std::atomic<int> m_nbLostPps{0};
    std::atomic<int> m_nbResults{0};
    std::atomic<int> m_nbVUnmatched{0};
    std::atomic<int> m_nbIUnmatched{0};
    // The pairs the processing set out to process and those it handed back
    // (processed, failed or already computed).
    std::atomic<int> m_nbPlanned{0};
    std::atomic<int> m_nbHandled{0};
    // The number of V starts of the run, set before the run starts.
    int m_nbVStarts = 0;
    // The user cancelled the run; set once it has stopped.
    bool m_cancelled = false;

    void addError(ChannelIssue issue);
    void addWarning(ChannelIssue issue);
    void addCurrentDeviceName(std::string name);
    // Empties the lists of errors and warnings (the start of a run).
    void clearIssues();

    std::vector<ChannelIssue> errors() const;
    std::vector<ChannelIssue> warnings() const;
    std::set<std::string> currentDeviceNames() const;

private:
    mutable std::mutex m_mutex;
    std::vector<ChannelIssue> m_errors;
    std::vector<ChannelIssue> m_warnings;
    std::set<std::string> m_currentDeviceNames;
};
