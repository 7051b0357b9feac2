#pragma once

#include "batch/core/callbacks/ChannelIssue.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct BatchSession;
class BareDeviceStatus;
class ProgressCallback;
class ProjectBareIV_Channel;
class ProjectFile;
class RunTally;
struct StringEntry;

// Hears what processing a whole project does, for the run's log and report:
// writes a block of lines for each result (computed, or stored already and
// skipped), for each V channel whose processing failed and for each start
// whose time was shifted; gathers the channel issues and the current device
// names in the tally and counts there; passes the steps, the progress and
// the cancel request on to the run's progress object (which may be null).
//
// The pipeline calls it from its input and output stages at the same time.
// The blocks of lines are written one at a time, so that the lines of one
// block stay together in the journal: among them the resistivity line, whose
// head and tail are two messages of two severities shown on one line.
class ProjectProcessorProcessCallbackCompare : public ProjectProcessorProcessCallback {
public:
    ProjectProcessorProcessCallbackCompare(std::shared_ptr<ProjectFile> project, RunTally& tally,
                                           const BatchSession& session, ProgressCallback* progress);

    void offsettingStartTime(std::shared_ptr<const DeviceStatus> status, bool isV,
                             int seconds) override;
    void skippedVChannel(std::uint64_t iChannelId, std::uint64_t vChannelId) override;
    void processedVChannel(std::shared_ptr<const InjectionResult> result) override;
    void errorVChannel(std::uint64_t iChannelId, std::uint64_t vChannelId) override;
    void numberOfSteps(std::uint64_t steps) override;
    bool isCancelled() override;
    ProgressCallback* getProgressCallback() override;

private:
    struct Side;

    // The blocks; the caller holds m_blockMutex.
    void writeResultBlock(const InjectionResult& result);
    void writeValues(const InjectionResult& result, int indentation, const Side& voltage,
                     const Side& current);
    void writeErrorBlock(std::uint64_t iChannelId, std::uint64_t vChannelId);
    // Writes the heading of the pair and returns its level: 1 with a current
    // line, else 0.
    int writeHeading(const Side& current, const Side& voltage) const;
    std::string headingLine(const StringEntry& kind, const Side& side) const;
    static ChannelIssue issueOf(ChannelIssueKind kind, const Side& voltage, const Side& current,
                                std::string detail = {});
    // The channel of the id; none for the all-ones id or an id the project
    // does not hold.
    std::shared_ptr<ProjectBareIV_Channel> bareChannel(std::uint64_t channelId) const;
    std::string text(const StringEntry& entry) const;
    void step();

    std::shared_ptr<ProjectFile> m_project;
    RunTally& m_tally;
    const BatchSession& m_session;
    ProgressCallback* m_progress;
    std::mutex m_blockMutex;
};
