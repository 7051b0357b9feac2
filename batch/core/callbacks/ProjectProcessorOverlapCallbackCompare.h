#pragma once

#include "projectstore/project/processing/ProjectProcessorOverlapCallback.h"

#include <cstdint>
#include <memory>

struct BatchSession;
class ProjectFile;
class RunTally;
class UserPrompt;

// Hears what the overlap check of a run finds, on the run's worker: writes a
// warning line for each start without partner and counts it among the
// unmatched and the not processed starts, logs every multi-Tx span and asks
// the user, at the first one, whether processing should start. Any answer
// but Yes abandons the processing; the check itself always goes on.
//
// In a project of voltage channels only, starts without partner are not
// reported: such a project is processed without current.
class ProjectProcessorOverlapCallbackCompare : public ProjectProcessorOverlapCallback {
public:
    ProjectProcessorOverlapCallbackCompare(RunTally& tally, std::shared_ptr<ProjectFile> project,
                                           const BatchSession& session, UserPrompt& prompt);

    void noOverlap(bool isV, std::uint64_t statusId) override;
    void multiTx(const AssociatiedIV::IGroup& group,
                 const AssociatiedIV::Interval& interval) override;

    // The user declined processing after multi-Tx injection was found.
    bool abandoned() const { return m_abandon; }

private:
    RunTally& m_tally;
    std::shared_ptr<ProjectFile> m_project;
    const BatchSession& m_session;
    UserPrompt& m_prompt;
    bool m_voltageOnly = true;
    bool m_abandon = false;
    bool m_asked = false;
};
