#include "commonkit/ProgressCallback.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/processing/TimeOffsetFit.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/SyncWindow.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>

namespace Processor {

namespace {

// Channels whose fitted clock errors spread this much or more disagree.
constexpr std::int64_t s_agreement_ns = 10'000'000;

// What the fit says when neither of its starting fits converged.
constexpr std::string_view s_unfittable = "cannot fit the time offset";

std::int64_t signedNanoseconds(const timeoffset::ClockError& error) {
    const std::int64_t magnitude = error.first.toNanoseconds();
    return error.second ? -magnitude : magnitude;
}

// (smallest + largest) / 2 truncated toward zero, without overflow.
std::int64_t truncatedMiddle(std::int64_t smallest, std::int64_t largest) {
    // Unsigned subtraction gives the true distance even where a signed one would overflow. Halving
    // rounds down, so an odd distance with a negative middle needs one more: -3 and 0 give -3 + 1
    // = -2, corrected to -1.
    const std::uint64_t spread =
        static_cast<std::uint64_t>(largest) - static_cast<std::uint64_t>(smallest);
    std::int64_t middle = smallest + static_cast<std::int64_t>(spread / 2);
    if (spread % 2 != 0 && middle < 0)
        ++middle;
    return middle;
}

// The clock error fitted on one V channel; nothing when the fit found none.
std::optional<std::int64_t> fittedError(const std::shared_ptr<IV_Channel>& v,
                                        const syncwindow::SampleRange& vRange,
                                        const std::shared_ptr<IV_Channel>& i,
                                        const syncwindow::SampleRange& iRange,
                                        ProgressCallback& progress) {
    try {
        return signedNanoseconds(timeoffset::fitDeltaT(v, vRange.first, vRange.end, i, iRange.first,
                                                       iRange.end, nullptr, nullptr, progress));
    } catch (const std::exception& e) {
        // Compares text, since the progress form of the fit replaces the exception type. The
        // constant must match the message thrown in TimeOffsetFit.cpp; other errors go on to the
        // caller and end the whole loop.
        if (e.what() != s_unfittable)
            throw;
        return std::nullopt;
    }
}

} // namespace

std::int64_t fitVChannels(const VChannels& v, std::shared_ptr<IV_Channel> i, const Options& options,
                          ProgressCallback& progress) {
    const auto iStatus = i->getBareDeviceStatus();
    const syncwindow::SampleRange iRange = syncwindow::sampleRangeOf(options, *iStatus);
    bool fitted = false;
    std::int64_t largest = 0;
    std::int64_t smallest = 0;
    for (const auto& [number, channel] : v) {
        // A recording without samples in the window has nothing to fit.
        const syncwindow::SampleRange vRange =
            syncwindow::sampleRangeOf(options, *channel->getBareDeviceStatus());
        // Without this skip the fit would throw for empty data, which fittedError does not absorb.
        if (vRange.empty() || iRange.empty())
            continue;
        const std::optional<std::int64_t> error = fittedError(channel, vRange, i, iRange, progress);
        if (!error)
            continue;
        // The first error seeds both bounds; otherwise the initial zeros would count as a
        // measurement.
        largest = fitted ? std::max(largest, *error) : *error;
        smallest = fitted ? std::min(smallest, *error) : *error;
        fitted = true;
    }
    // Zero stands for no fit as well as for disagreement. Errors of 3 and 12 ms give 7.5 ms; 2 and
    // 12 ms are exactly the limit apart and give 0.
    if (!fitted || static_cast<std::uint64_t>(largest) - static_cast<std::uint64_t>(smallest) >=
                       static_cast<std::uint64_t>(s_agreement_ns))
        return 0;
    return truncatedMiddle(smallest, largest);
}

} // namespace Processor
