/*
 * Completes a start's samples with the channels that are stored but not yet present, bringing each
 * to nSample entries.
 */
#include "projectstore/project/imports/StartSamples.h"

void carryOverChannels(const ChannelDataTable& data, const ChannelOverloadTable& overload,
                       std::uint64_t nSample, StartSamples& samples) {
    for (const std::uint64_t channel : data.getNchannel()) {
        // A channel already in samples wins over the stored one, and its overload flags are left
        // alone too.
        if (samples.samples.contains(channel))
            continue;
        std::vector<double>& values = samples.samples[channel];
        data.getChannel(channel, values);
        // With nSample 5, three stored values gain two zeros, and seven are cut to five.
        values.resize(nSample, 0.0);
        std::vector<bool>& flags = samples.overloads[channel];
        overload.getChannel(channel, flags);
        flags.resize(nSample, false);
    }
}
