/*
 * Guards the two issue lists and the set of device names with one mutex, which each method here
 * holds for its whole body. A reader therefore gets a complete copy, which stays as it was while
 * other threads go on adding.
 */
#include "batch/core/callbacks/RunTally.h"

#include <utility>

void RunTally::addError(ChannelIssue issue) {
    const std::lock_guard lock(m_mutex);
    m_errors.push_back(std::move(issue));
}

void RunTally::addWarning(ChannelIssue issue) {
    const std::lock_guard lock(m_mutex);
    m_warnings.push_back(std::move(issue));
}

// A name met in several results is kept once, since the set drops duplicates.
void RunTally::addCurrentDeviceName(std::string name) {
    const std::lock_guard lock(m_mutex);
    m_currentDeviceNames.insert(std::move(name));
}

void RunTally::clearIssues() {
    const std::lock_guard lock(m_mutex);
    m_errors.clear();
    m_warnings.clear();
}

std::vector<ChannelIssue> RunTally::errors() const {
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

std::vector<ChannelIssue> RunTally::warnings() const {
    const std::lock_guard lock(m_mutex);
    return m_warnings;
}

std::set<std::string> RunTally::currentDeviceNames() const {
    const std::lock_guard lock(m_mutex);
    return m_currentDeviceNames;
}
