/*
 * Joins two translated words with the start's number and local time; index 0 at offset 3600 can
 * give "Start (n°1) 2023-11-14 23:13:20.000".
 */
#include "viewer/document/splitting/StartLabel.h"

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/splitting/SplittingTexts.h"

std::string startLabel(AppLanguage language, const ProjectBareDeviceStatus& start) {
    return splittingText<96>(language) + " (" + splittingText<78>(language) +
           std::to_string(start.getStart() + 1) + ") " +
           start.getStartTime().getDateTime(start.getGmtOffset(), 3);
}
