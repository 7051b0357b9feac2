#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/storage/ResultDataPreparation.h"
#include "projectstore/storage/ResultTable.h"
#include "signalcore/processing/driver/Processor.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class DeviceStatus;
class ProjectDeviceStatus;
class ProjectIV_Channel;

// What the input stage of the processing hands to the process stage: one V
// start with the channels to process, and the I channel that drove them
// (empty when V starts are processed alone).
struct start_processing_data {
    std::shared_ptr<ProjectIV_Channel> iChannel;
    std::shared_ptr<ProjectDeviceStatus> vStart;
    Processor::VChannels vChannels;
    // The span of the I group; both zero when V starts are processed alone.
    HighPrecisionTime intervalStart;
    HighPrecisionTime intervalEnd;
};

// Decodes the samples of the token's channels and the PPS flags of their
// starts now, on the calling thread, where the input stage only read them
// (see ProjectIV_Channel::decodeSamples): the process stage's first step.
void decodeSamples(const start_processing_data& token);

// What the process stage hands to the write stage: the results of one V
// start by V channel, and their data groups prepared in the same order.
struct start_processed_data {
    // The I channel's start; empty when V starts are processed alone.
    std::shared_ptr<DeviceStatus> iStart;
    std::uint64_t iChannelId = ResultTable::s_no_i_channel;
    std::shared_ptr<ProjectDeviceStatus> vStart;
    Processor::VStartResults results;
    // The whole seconds by which the V start time was moved, 0 when none.
    int shift = 0;
    std::map<std::uint64_t, std::vector<PreparedResult>> prepared;
};
