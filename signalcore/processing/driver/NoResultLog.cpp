/*
 * Builds the texts that identify a V start or one of its injection sequences and writes the line
 * saying why it gave no result. The sequence name embeds the start name, and both format times
 * through timeOf, so they share the start's GMT offset.
 */
#include "signalcore/processing/driver/NoResultLog.h"

#include "journal/Journal.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/Device.h"

namespace Processor::noresult {

std::string startName(const BareDeviceStatus& status) {
    return "V start " + std::to_string(status.getStart() + 1) + " of " +
           status.getDevice()->getName() + " (" + timeOf(status, status.getStartTime()) + ")";
}

std::string sequenceName(const BareDeviceStatus& status, const HighPrecisionTime& sequenceStart) {
    return "the injection sequence at " + timeOf(status, sequenceStart) + " of " +
           startName(status);
}

std::string timeOf(const BareDeviceStatus& status, const HighPrecisionTime& time) {
    return time.getDateTime(status.getGmtOffset(), 3);
}

void report(const std::string& what, const std::string& reason) {
    // std::endl flushes, so the line is handed on at once.
    Journal::error() << "no result for " << what << ": " << reason << std::endl;
}

} // namespace Processor::noresult
