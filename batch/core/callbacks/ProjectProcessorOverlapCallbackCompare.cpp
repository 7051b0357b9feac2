#include "batch/core/callbacks/ProjectProcessorOverlapCallbackCompare.h"

#include "batch/core/UserPrompt.h"
#include "batch/core/callbacks/CallbackStrings.h"
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/startup/BatchSession.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"

#include <utility>

namespace {

// Whether every channel of the project, with or without samples, is a
// voltage channel; true for a project without channels or without project.
bool hasVoltageChannelsOnly(const ProjectFile* project) {
    if (project == nullptr) {
        return true;
    }
    for (const auto& [type, channels] : project->listChansByStatusByDevice(false)) {
        if (type != Channel_Data_t::V) {
            return false;
        }
    }
    return true;
}

} // namespace

ProjectProcessorOverlapCallbackCompare::ProjectProcessorOverlapCallbackCompare(
    RunTally& tally, std::shared_ptr<ProjectFile> project, const BatchSession& session,
    UserPrompt& prompt)
    : m_tally(tally), m_project(std::move(project)), m_session(session), m_prompt(prompt),
      m_voltageOnly(hasVoltageChannelsOnly(m_project.get())) {}

void ProjectProcessorOverlapCallbackCompare::noOverlap(bool isV, std::uint64_t statusId) {
    if (m_voltageOnly) {
        return;
    }
    const auto status = m_project->getProjectBareStatus(statusId);
    const auto text = [this](const StringEntry& entry) {
        return loadCallbackText(m_session.language, entry);
    };
    Journal::warning() << text(isV ? callbackString(48) : callbackString(52)) << " "
                       << status->getStartTime().getDateTime(status->getGmtOffset(), 3) << " ("
                       << text(callbackString(22)) << status->getStart() + 1 << ") "
                       << text(callbackString(49)) << " " << status->getDevice()->getName() << " "
                       << text(isV ? callbackString(50) : callbackString(51)) << std::endl;
    ++(isV ? m_tally.m_nbVUnmatched : m_tally.m_nbIUnmatched);
    ++m_tally.m_nbNotProcessed;
}

void ProjectProcessorOverlapCallbackCompare::multiTx(const AssociatiedIV::IGroup&,
                                                     const AssociatiedIV::Interval& interval) {
    if (!m_asked) {
        m_abandon = !m_prompt.askYesNo(loadCallbackText(m_session.language, callbackString(71)));
        m_asked = true;
    }
    Journal::warning() << "detected Multi TX between: " << interval.first.getDateTime(0, 0)
                       << " and " << interval.second.getDateTime(0, 0) << std::endl;
}
