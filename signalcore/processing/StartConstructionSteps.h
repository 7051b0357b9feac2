#pragma once

#include "signalcore/processing/IV_SynchronizedStart.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class BareDeviceStatus;
class DeviceStatus;

// The steps that the constructions of a synchronised start, with and
// without I channel, share.
namespace startbuild {

using Fields = IV_SynchronizedStart::Fields;
using VChannels = IV_SynchronizedStart::VChannels;

// A sample range [min, max) of one recording.
struct Window {
    std::uint64_t min = 0;
    std::uint64_t max = 0;
};

// The smoothing as (type name, scale) pairs: the links of a chain in order,
// or the filter itself.
IV_SynchronizedStart::FilterList filtersOf(const SmoothingFilter& smoothing);
// The detector name and the smoothing filters of the options. Throws
// std::range_error "cannot synchronize 0 V Chans" for an empty map.
void setUp(const VChannels& v, const SyncOptions& options, Fields& fields);
// The status that every V channel must share.
const DeviceStatus& vStatusOf(const VChannels& v);
// The samples of a channel smoothed: shared with the channel, not copied,
// when the smoothing has no filter.
SharedSamples smoothedSamples(const std::shared_ptr<IV_Channel>& channel,
                              const SmoothingFilter& smoothing,
                              const HighPrecisionTime& sampleTime);
// The V channels in channel-number order, their samples smoothed; each
// quadrupole takes A and B from `current` when it is given. Throws
// std::logic_error when a channel belongs to another start.
void addChannels(const VChannels& v, const SyncOptions& options, const Quadrupole* current,
                 Fields& fields);
// Throws std::range_error with `minMessage` for a window that ends before
// it starts and `maxMessage` for one that ends after `samples`.
void checkWindow(Window window, std::uint64_t samples, const char* minMessage,
                 const char* maxMessage);
// The options' window in samples of one recording of `samples` samples,
// the whole recording when no window is set. Throws std::range_error with
// `minMessage` for a window that ends before it starts and `maxMessage` for
// one that ends after the recording.
Window sampleWindow(const SyncOptions& options, const BareDeviceStatus& status,
                    std::uint64_t samples, const char* minMessage, const char* maxMessage);
// The standard period with the largest amplitude summed over the V
// channels' raw samples in the window; zero when no channel gives one.
HighPrecisionTime votePeriod(const VChannels& v, Window window,
                             const HighPrecisionTime& sampleTime);
// The injection of a detected period, keeping what the options force.
// Throws std::runtime_error "invalid forced injection period" for forced
// period data with a type.
InjectionData injectionOf(const SyncOptions& options, const HighPrecisionTime& period);
// The same for a forced injection, null for none.
InjectionData injectionOf(const InjectionData* forced, const HighPrecisionTime& period);
// Narrows the window by half a period at each end when it stays non-empty.
void trimHalfPeriod(Window& window, std::uint64_t period);
// The number of whole periods (rounded) in the window. Throws
// std::runtime_error for none, for as many as samples, and for a zero period.
std::uint64_t periodsIn(Window window, const HighPrecisionTime& sampleTime,
                        const HighPrecisionTime& period, std::uint64_t samples);
// The position of the V channel with the strongest DFT bin `periods`.
std::uint64_t referenceChannel(const Fields& fields, Window window, std::uint64_t periods);
// The error when no front is found in the named signal searched over
// `span`, with the two usual causes: a span too short for the search, which
// confirms each front by the one a period later (the period detected in so
// short a span is no guide), and switches that leave no sample in
// transition.
std::runtime_error noFrontFound(const std::string& signal, const HighPrecisionTime& span);
// The injection type from the quarters of the period from front s0 of x:
// Undefined when no front of the opposite phase follows half a period later.
InjectionType typeFromQuarters(const std::vector<double>& x, std::uint64_t s0, std::uint64_t period,
                               double threshold, const FrontDetector& detector,
                               ProgressCallback& progress);
// Sets the injection type from the quarters of the first period after the
// first stack sample when it is still undecided.
void detectInjectionType(Fields& fields, const std::vector<double>& x,
                         const std::vector<std::uint64_t>& stacks, std::uint64_t period,
                         double factor, const FrontDetector& detector, ProgressCallback& progress);
// Whether the marks hold a PPS flag within the first two stacks.
bool marksInFirstStacks(const std::vector<bool>& marks, const std::vector<std::uint64_t>& stacks);
// The start times, the stack count and, per V channel, the overload count,
// the coarse amplitude and the spectrum when asked.
void finishVChannels(const VChannels& v, Fields& fields, bool computeFFT);
// The overload count and coarse amplitude of one signal over the stacks.
struct Coarse {
    std::uint64_t overloads = 0;
    double amplitude = 0.0;
};
// The samples scanned for stack j run to the next stack sample, or over
// `span` samples when it is not zero.
Coarse coarsePass(const std::vector<double>& x, const std::vector<std::uint64_t>& stacks,
                  const std::vector<bool>& overloads, std::uint64_t nStack, std::uint64_t span = 0);
// The spectrum of x between the first and the last stack sample.
IV_SynchronizedStart::Spectrum spectrumOverStacks(const std::vector<double>& x,
                                                  const std::vector<std::uint64_t>& stacks);

} // namespace startbuild
