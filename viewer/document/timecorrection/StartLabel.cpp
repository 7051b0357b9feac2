/*
 * Builds the names under which starts appear in the check tree and in the failure message; the
 * stored index gets its 1 added here and nowhere else.
 */
#include "viewer/document/timecorrection/StartLabel.h"

#include "signalcore/model/BareDeviceStatus.h"
#include "viewer/document/timecorrection/TimeCorrectionTexts.h"

std::string startNumberLabel(AppLanguage language, std::uint64_t startIndex) {
    return timeCorrectionText<96>(language) + " (" + timeCorrectionText<78>(language) +
           std::to_string(startIndex + 1) + ")";
}

std::string startLabel(AppLanguage language, const BareDeviceStatus& start) {
    return startNumberLabel(language, start.getStart()) + " " +
           start.getStartTime().getDateTime(start.getGmtOffset(), 3);
}
