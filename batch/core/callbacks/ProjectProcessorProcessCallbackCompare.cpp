#include "batch/core/callbacks/ProjectProcessorProcessCallbackCompare.h"

#include "batch/core/callbacks/CallbackStrings.h"
#include "batch/core/callbacks/ChannelIssue.h"
#include "batch/core/callbacks/RunTally.h"
#include "batch/core/report/Indent.h"
#include "batch/core/startup/BatchSession.h"
#include "commonkit/ProgressCallback.h"
#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/InjectionResult.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::uint64_t s_noChannel = std::numeric_limits<std::uint64_t>::max();

std::string dateTimeOf(const HighPrecisionTime& time, const BareDeviceStatus& status) {
    return time.getDateTime(status.getGmtOffset(), 3);
}

// The low 32 bits, as an issue holds starts and channels.
std::int32_t low32(std::uint64_t value) {
    return static_cast<std::int32_t>(value);
}

// The geometric factor of the result's quadrupole; 0 when it cannot be had.
double geometricFactor(const InjectionResult& result) {
    try {
        return result.getQuadrupole().factorK();
    } catch (const std::exception&) {
        return 0.0;
    }
}

std::string fixedSixDecimals(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(6) << value;
    return text.str();
}

std::string defaultNotation(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

// One side of a channel pair as its lines and issues show it.
struct ProjectProcessorProcessCallbackCompare::Side {
    std::string deviceName;
    std::uint64_t start = 0;
    std::string headingTime; // the time the heading shows
    std::string startTime;   // the time of the start, in issues
    std::uint64_t channel = 0;

    bool present() const { return !deviceName.empty(); }

    // The side of the status and channel of a start; the heading shows `time`.
    static Side of(const BareDeviceStatus& status, const HighPrecisionTime& time,
                   std::uint64_t channel) {
        return {status.getDevice()->getName(), status.getStart(), dateTimeOf(time, status),
                dateTimeOf(status.getStartTime(), status), channel};
    }
    static Side of(const BareIV_Channel& channel) {
        const auto status = channel.getBareDeviceStatus();
        return of(*status, status->getStartTime(), channel.getChannel());
    }
};

ChannelIssue ProjectProcessorProcessCallbackCompare::issueOf(ChannelIssueKind kind,
                                                             const Side& voltage,
                                                             const Side& current,
                                                             std::string detail) {
    if (!current.present()) {
        return ChannelIssue(kind, voltage.deviceName, low32(voltage.start), voltage.startTime,
                            low32(voltage.channel), "", -1, "", -1, std::move(detail));
    }
    return ChannelIssue(kind, voltage.deviceName, low32(voltage.start), voltage.startTime,
                        low32(voltage.channel), current.deviceName, low32(current.start),
                        current.startTime, low32(current.channel), std::move(detail));
}

ProjectProcessorProcessCallbackCompare::ProjectProcessorProcessCallbackCompare(
    std::shared_ptr<ProjectFile> project, RunTally& tally, const BatchSession& session,
    ProgressCallback* progress)
    : m_project(std::move(project)), m_tally(tally), m_session(session), m_progress(progress) {}

void ProjectProcessorProcessCallbackCompare::offsettingStartTime(
    std::shared_ptr<const DeviceStatus> status, bool isV, int seconds) {
    const std::lock_guard block(m_blockMutex);
    Journal::success() << text(isV ? callbackString(75) : callbackString(74)) << " : "
                       << status->getDevice()->getName() << " "
                       << CommonKit::tolower(text(callbackString(32))) << " "
                       << text(callbackString(22)) << status->getStart() + 1 << std::endl;
    Journal::success() << s_indentUnit << text(callbackString(23)) << " " << seconds << "s"
                       << std::endl;
}

void ProjectProcessorProcessCallbackCompare::skippedVChannel(std::uint64_t iChannelId,
                                                             std::uint64_t vChannelId) {
    {
        const std::lock_guard block(m_blockMutex);
        for (const std::uint64_t id : m_project->listResultByIVChan(vChannelId, iChannelId)) {
            writeResultBlock(*m_project->getProjectResult(id));
        }
    }
    step();
}

void ProjectProcessorProcessCallbackCompare::processedVChannel(
    std::shared_ptr<const InjectionResult> result) {
    {
        const std::lock_guard block(m_blockMutex);
        writeResultBlock(*result);
    }
    step();
}

void ProjectProcessorProcessCallbackCompare::errorVChannel(std::uint64_t iChannelId,
                                                           std::uint64_t vChannelId) {
    {
        const std::lock_guard block(m_blockMutex);
        writeErrorBlock(iChannelId, vChannelId);
    }
    ++m_tally.m_nbNotProcessed;
    step();
}

void ProjectProcessorProcessCallbackCompare::numberOfSteps(std::uint64_t steps) {
    m_tally.m_nbPlanned = static_cast<int>(std::min<std::uint64_t>(steps, INT_MAX));
    if (m_progress != nullptr) {
        m_progress->SetRange(0, static_cast<int>(static_cast<std::uint32_t>(steps)), 1);
    }
}

bool ProjectProcessorProcessCallbackCompare::isCancelled() {
    return m_progress != nullptr && m_progress->IsCancelled();
}

ProgressCallback* ProjectProcessorProcessCallbackCompare::getProgressCallback() {
    return m_progress;
}

void ProjectProcessorProcessCallbackCompare::writeResultBlock(const InjectionResult& result) {
    ++m_tally.m_nbResults;
    const auto vStatus = result.getVDevice();
    const auto iStatus = result.getIDevice();
    const Side voltage =
        Side::of(*vStatus, result.getVStartTime(), result.getVChan()->getChannel());
    Side current;
    if (iStatus) {
        current = Side::of(*iStatus, result.getIStartTime(), result.getIChan()->getChannel());
        m_tally.addCurrentDeviceName(current.deviceName);
    }
    const int level = writeHeading(current, voltage) + 1;
    if (result.getLostPPS()) {
        Journal::warning() << indent(s_indentUnit, level) << text(callbackString(61)) << std::endl;
        m_tally.addWarning(issueOf(ChannelIssueKind::ppsLost, voltage, current));
        ++m_tally.m_nbLostPps;
    }
    if (result.isNoisy()) {
        Journal::warning() << indent(s_indentUnit, level) << text(callbackString(111)) << std::endl;
        m_tally.addWarning(issueOf(ChannelIssueKind::synchronisedOnCurrent, voltage, current));
    }
    Journal::info() << indent(s_indentUnit, level) << text(callbackString(112)) << " : "
                    << result.getNStack() << std::endl;
    writeValues(result, level, voltage, current);
    if (result.getIp(false) < 0.0) {
        ++m_tally.m_nbNegativeM;
    }
}

void ProjectProcessorProcessCallbackCompare::writeValues(const InjectionResult& result,
                                                         int indentation, const Side& voltage,
                                                         const Side& current) {
    if (result.getInjectedCurrent() == 0.0) {
        return;
    }
    const double rho = result.getResistivity();
    // The relative error of the resistance, which the factor does not change
    // (getResistivityError is the resistance's error in ohms).
    const double errorPercent = result.getResistanceRelativeError() * 100.0;
    const bool isResistance = geometricFactor(result) == 0.0;
    Journal::info() << indent(s_indentUnit, indentation)
                    << text(isResistance ? callbackString(91) : callbackString(114)) << " : "
                    << fixedSixDecimals(rho) << " " << (isResistance ? "Ohm" : "Ohm.m")
                    << std::flush;
    if (rho < 0.0) {
        ++m_tally.m_nbNegativeRho;
    }
    const std::string tail =
        " (" + text(callbackString(115)) + " : " + defaultNotation(errorPercent) + "%)";
    if (errorPercent < 20.0) {
        Journal::info() << tail << std::endl;
        return;
    }
    Journal::warning() << tail << std::endl;
    m_tally.addWarning(issueOf(ChannelIssueKind::rhoError, voltage, current,
                               " " + std::to_string(errorPercent) + "%"));
}

void ProjectProcessorProcessCallbackCompare::writeErrorBlock(std::uint64_t iChannelId,
                                                             std::uint64_t vChannelId) {
    const auto vChannel = bareChannel(vChannelId);
    if (!vChannel) {
        return;
    }
    const auto iChannel = bareChannel(iChannelId);
    const Side voltage = Side::of(*vChannel);
    const Side current = iChannel ? Side::of(*iChannel) : Side{};
    const int level = writeHeading(current, voltage) + 1;
    Journal::error() << indent(s_indentUnit, level) << text(callbackString(99)) << std::endl;
    m_tally.addError(issueOf(ChannelIssueKind::processingError, voltage, current));
    ++m_tally.m_nbVUnmatched;
}

std::shared_ptr<ProjectBareIV_Channel>
ProjectProcessorProcessCallbackCompare::bareChannel(std::uint64_t channelId) const {
    if (channelId == s_noChannel) {
        return nullptr;
    }
    try {
        return m_project->getProjectBareChannel(channelId);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

int ProjectProcessorProcessCallbackCompare::writeHeading(const Side& current,
                                                         const Side& voltage) const {
    int level = 0;
    if (current.present()) {
        Journal::info() << headingLine(callbackString(35), current) << std::endl;
        level = 1;
    }
    Journal::info() << indent(s_indentUnit, level) << headingLine(callbackString(34), voltage)
                    << std::endl;
    return level;
}

std::string ProjectProcessorProcessCallbackCompare::headingLine(const StringEntry& kind,
                                                                const Side& side) const {
    std::ostringstream line;
    line << text(kind) << " : " << side.deviceName << " "
         << CommonKit::tolower(text(callbackString(32))) << " " << side.headingTime << " ("
         << text(callbackString(22)) << side.start + 1 << ") "
         << CommonKit::tolower(text(callbackString(33))) << " " << side.channel + 1;
    return line.str();
}

std::string ProjectProcessorProcessCallbackCompare::text(const StringEntry& entry) const {
    return loadCallbackText(m_session.language, entry);
}

void ProjectProcessorProcessCallbackCompare::step() {
    ++m_tally.m_nbHandled;
    if (m_progress != nullptr) {
        m_progress->Step();
    }
}
