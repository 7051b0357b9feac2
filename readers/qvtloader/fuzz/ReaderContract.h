#pragma once

#include "signalcore/model/IV_File_Reader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the one-start readers promise for a file of any content; shared by
// the fuzz targets and the hostile-file tests.

// Whether an exception out of a reader's construction is one it documents:
// std::runtime_error (a short or inconsistent file), std::invalid_argument
// (a file that cannot be opened) or std::logic_error "corrupted file : ...".
inline bool isDocumentedReadingError(const std::exception& error) {
    if (dynamic_cast<const std::runtime_error*>(&error) != nullptr ||
        dynamic_cast<const std::invalid_argument*>(&error) != nullptr)
        return true;
    return dynamic_cast<const std::logic_error*>(&error) != nullptr &&
           std::string_view(error.what()).starts_with("corrupted file : ");
}

// What a reader built from any file must keep: every per-sample answer of
// its start holds getNsample entries, and its sample time is positive.
// `scaledChannels` is how many channels have physical values (the others
// answer only overload flags). Returns the first breach found, or the empty
// text.
inline std::string readerInvariantBreach(IV_File_Reader& reader, std::uint64_t scaledChannels) {
    const std::uint64_t samples = reader.getNsample(0);
    const std::uint64_t channels = reader.getNChannels(0);
    if (reader.getSampleTime(0).toNanoseconds() <= 0)
        return "sample time not positive";
    std::vector<bool> flags;
    reader.fillPPS(0, flags);
    if (flags.size() != samples)
        return "PPS flags";
    for (std::uint64_t channel = 0; channel < channels; ++channel) {
        reader.fillOverload(0, channel, flags);
        if (flags.size() != samples)
            return "overload flags of channel " + std::to_string(channel);
    }
    std::vector<double> values;
    for (std::uint64_t channel = 0; channel < std::min(channels, scaledChannels); ++channel) {
        reader.fillData(0, channel, values);
        if (values.size() != samples)
            return "values of channel " + std::to_string(channel);
    }
    if (channels <= scaledChannels) {
        const SignalCoreContainer container = reader.getDataContainer(0);
        if (container.getNSample() != samples || container.getNChan() != channels)
            return "container size";
    }
    return {};
}
