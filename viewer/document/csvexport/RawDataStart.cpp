/*
 * Reads a start in two steps, first the times, flags and channel numbers that the header needs,
 * then the samples, in the order of channelIds, so that equal indices mean the same channel.
 */
#include "viewer/document/csvexport/RawDataStart.h"

#include "commonkit/ProgressWindow.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/document/COmbrel2Doc.h"

RawDataStart readRawDataStart(ProjectFile& project, std::uint64_t startId) {
    RawDataStart start;
    if (startId == COmbrel2Doc::none) {
        return start;
    }
    const auto status = project.getProjectStatus(startId);
    start.startTime = status->getStartTime();
    start.sampleTime = status->getSampleTime();
    start.gmtOffset = status->getGmtOffset();
    start.pps = status->getPPS();
    for (const std::uint64_t channelId : project.listChannelsByStatus(startId)) {
        start.channelIds.push_back(channelId);
        // The stored channel counts from 0, so channel 0 is shown as 1.
        start.numbers.push_back(project.getProjectBareChannel(channelId)->getChannel() + 1);
    }
    return start;
}

void loadRawDataSamples(ProjectFile& project, RawDataStart& start, ProgressWindow& window) {
    for (const std::uint64_t channelId : start.channelIds) {
        // Samples are appended: a second call for the same start would add them again.
        start.samples.push_back(project.getProjectChannel(channelId)->getData());
        window.StepIt(0);
    }
}
