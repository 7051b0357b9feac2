/*
 * Builds the parts of a synchronised start: smoothed channels, sample window, injection period,
 * reference channel, injection type, and finally the amplitude, overload count and spectrum of
 * each channel. The steps hand their results on through Fields, whose per-channel vectors share
 * the order in which addChannels walked the channels. setUp must refuse an empty set before a
 * status is read, and the stack samples must be known before finishVChannels. The period vote and
 * the reference channel first try direct sums with error bounds, and fall back to the full
 * computation when the bounds leave the winner in doubt.
 */
#include "signalcore/processing/StartConstructionSteps.h"

#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/DirectDftBins.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/model/SignalTools.h"
#include "signalcore/processing/Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace startbuild {

namespace {

using Iterator = std::vector<double>::const_iterator;

// [from, to) of x, limited to its samples.
std::pair<Iterator, Iterator> rangeOf(const std::vector<double>& x, std::uint64_t from,
                                      std::uint64_t to) {
    // Limiting `to` first and then `from` to it keeps the pair ordered: of 10 samples, 8 to 15
    // gives the last two, and 12 to 15 gives an empty range.
    to = std::min<std::uint64_t>(to, x.size());
    from = std::min(from, to);
    return {x.begin() + static_cast<std::ptrdiff_t>(from),
            x.begin() + static_cast<std::ptrdiff_t>(to)};
}

double medianOf(const std::vector<double>& x, std::uint64_t from, std::uint64_t to) {
    const auto [first, last] = rangeOf(x, from, to);
    return medianOfRange(first, last);
}

// A sample position of a time; a time before the start wraps to a position
// beyond every recording, which the bound checks then refuse.
std::uint64_t positionOf(const HighPrecisionTime& time, const BareDeviceStatus& status) {
    return static_cast<std::uint64_t>((time - status.getStartTime()) / status.getSampleTime());
}

// True when the two quarters differ by less than a fifth of their sum.
bool similar(double first, double second) {
    // 10 and 7 are similar (3 / 17 is about 0.18), 10 and 6 are not (4 / 16 = 0.25). Two zeros
    // give NaN, which fails the comparison and counts as not similar.
    return std::abs((first - second) / (second + first)) < 0.2;
}

} // namespace

IV_SynchronizedStart::FilterList filtersOf(const SmoothingFilter& smoothing) {
    if (const auto* chain = dynamic_cast<const ChainSmoothingFilter*>(&smoothing))
        return chain->getNamesAndParams();
    return {{smoothing.getTypeName(), smoothing.getScale()}};
}

void setUp(const VChannels& v, const SyncOptions& options, Fields& fields) {
    if (v.empty())
        throw std::range_error("cannot synchronize 0 V Chans");
    fields.frontDetectorName = options.frontDetector->getTypeName();
    fields.dataFilters = filtersOf(*options.smoothingFilter);
}

// Needs at least one channel. The first status can stand for all because addChannels refuses
// channels whose status differs from it.
const DeviceStatus& vStatusOf(const VChannels& v) {
    return *v.begin()->second->getDeviceStatus();
}

SharedSamples smoothedSamples(const std::shared_ptr<IV_Channel>& channel,
                              const SmoothingFilter& smoothing,
                              const HighPrecisionTime& sampleTime) {
    // With no filter to apply the channel's own samples are shared and the channel is kept alive
    // by them. Otherwise a copy is smoothed, so the channel's data stay as recorded.
    if (filtersOf(smoothing).empty())
        return SharedSamples::of(channel, channel->getData());
    std::vector<double> samples = channel->getData();
    smoothing.executeInPlace(samples, sampleTime);
    return samples;
}

void addChannels(const VChannels& v, const SyncOptions& options, const Quadrupole* current,
                 Fields& fields) {
    const DeviceStatus& status = vStatusOf(v);
    for (const auto& [number, channel] : v) {
        // A mismatch at a later channel throws when the earlier ones are already in `fields`, so
        // the fields are not to be used after the exception.
        if (!(*channel->getDeviceStatus() == status))
            throw std::logic_error("SynchronizedStart cannot hold data from different starts");
        // The size before push_back is the position this channel is about to take in every
        // per-channel vector; all of them must grow by one in each round.
        fields.channelIndex[number] = fields.vChannels.size();
        fields.vChannels.push_back(channel);
        // Zero only holds the place here; finishVChannels writes the overload count and the
        // amplitude.
        fields.vOverloadSamples.push_back(0);
        fields.coarseVp.push_back(0.0);
        fields.quadrupoles.push_back(current ? Quadrupole(*current, channel->getQuadrupole())
                                             : channel->getQuadrupole());
        fields.vData.push_back(
            smoothedSamples(channel, *options.smoothingFilter, status.getSampleTime()));
    }
    fields.vFFT.resize(fields.vChannels.size());
}

Window sampleWindow(const SyncOptions& options, const BareDeviceStatus& status,
                    std::uint64_t samples, const char* minMessage, const char* maxMessage) {
    if (!hasWindow(options))
        return {0, samples};
    const Window window{positionOf(options.windowStart, status),
                        positionOf(options.windowStop, status)};
    checkWindow(window, samples, minMessage, maxMessage);
    return window;
}

void checkWindow(Window window, std::uint64_t samples, const char* minMessage,
                 const char* maxMessage) {
    // Both bounds may be met exactly: equal ends pass as an empty window, and max may equal the
    // number of samples because it is exclusive.
    if (window.max < window.min)
        throw std::range_error(minMessage);
    if (window.max > samples)
        throw std::range_error(maxMessage);
}

namespace {

// The vote's winner among the sums of amplitude by period: the first
// largest sum in ascending period, none when no sum is positive.
template <class Sums> HighPrecisionTime strongestPeriod(const Sums& sums) {
    HighPrecisionTime best;
    double bestSum = 0.0;
    for (const auto& [period, sum] : sums) {
        // A NaN sum fails this comparison and so cannot win.
        if (sum > bestSum) {
            best = period;
            bestSum = sum;
        }
    }
    return best;
}

HighPrecisionTime voteOverSpectra(const VChannels& v, Window window,
                                  const HighPrecisionTime& duration) {
    std::map<HighPrecisionTime, double> sums;
    for (const auto& entry : v) {
        const auto [first, last] = rangeOf(entry.second->getData(), window.min, window.max);
        try {
            const auto [period, amplitude] =
                InjectionFrequencyList::computeInjectionPeriodAmpl(first, last, duration);
            // Channels that agree on a period add up: amplitudes 3 and 4 at one period beat a
            // single 5 at another.
            sums[period] += amplitude;
        } catch (const std::exception&) {
            // A channel whose period cannot be found does not vote.
        }
    }
    return strongestPeriod(sums);
}

// A sum of amplitudes and the bound on its distance to the sum of the
// amplitudes the spectra give, summed in the same order.
struct BoundedSum {
    double sum = 0.0;
    double spread = 0.0;
    std::size_t terms = 0;
};

// The vote from the direct searches, when each channel's period is certain
// and the winning sum stays above the others and above 0 within the bounds.
std::optional<HighPrecisionTime> certainDirectVote(const VChannels& v, Window window,
                                                   const HighPrecisionTime& duration) {
    std::map<HighPrecisionTime, BoundedSum> sums;
    for (const auto& entry : v) {
        const auto [first, last] = rangeOf(entry.second->getData(), window.min, window.max);
        const auto direct = InjectionFrequencyList::directInjectionPeriodAmpl(first, last, duration);
        // One undecided channel ends the direct vote, since its unknown share could change which
        // sum is largest.
        if (!direct)
            return std::nullopt;
        BoundedSum& sum = sums[direct->period];
        sum.sum += direct->amplitude;
        sum.spread += direct->spread;
        ++sum.terms;
    }
    std::map<HighPrecisionTime, double> plain;
    for (const auto& [period, sum] : sums)
        plain[period] = sum.sum;
    const HighPrecisionTime best = strongestPeriod(plain);
    // A default period means that no sum was positive, so the decision is left to the spectra.
    if (best == HighPrecisionTime())
        return std::nullopt;
    // Both sums round once per term.
    const auto spreadOf = [](const BoundedSum& sum) {
        // For three terms with sum 30 and spread 0 this is 2 * 3 * 2.2e-16 * 30, about 4e-14. It
        // widens the bound so that rounding alone cannot make a near tie look decided.
        const double rounding = 2.0 * static_cast<double>(sum.terms) *
                                std::numeric_limits<double>::epsilon() * (sum.sum + sum.spread);
        return sum.spread + rounding;
    };
    const BoundedSum& winner = sums.at(best);
    if (!certainlyAbove(winner.sum, spreadOf(winner), 0.0, 0.0))
        return std::nullopt;
    // Rivals too close to separate, exact ties included, are settled by voteOverSpectra, where the
    // shorter period wins a tie.
    for (const auto& [period, sum] : sums)
        if (period != best && !certainlyAbove(winner.sum, spreadOf(winner), sum.sum, spreadOf(sum)))
            return std::nullopt;
    return best;
}

} // namespace

HighPrecisionTime votePeriod(const VChannels& v, Window window,
                             const HighPrecisionTime& sampleTime) {
    const HighPrecisionTime duration =
        sampleTime * static_cast<std::int64_t>(window.max - window.min);
    // The direct search can only confirm a winner or decline; a declined vote costs the attempt
    // and then runs over the spectra as if it had not been tried.
    if (InjectionFrequencyList::directSearchPays(window.max - window.min)) {
        if (const auto direct = certainDirectVote(v, window, duration))
            return *direct;
    }
    return voteOverSpectra(v, window, duration);
}

InjectionData injectionOf(const SyncOptions& options, const HighPrecisionTime& period) {
    return injectionOf(options.injectionData.get(), period);
}

// Merges the voted period with what was forced. Nothing forced gives the period alone, forced
// period data with an undefined type are passed on beside the voted period, and a type without
// period data is taken over. A defined type together with period data throws.
InjectionData injectionOf(const InjectionData* forced, const HighPrecisionTime& period) {
    if (!forced)
        return InjectionData(period);
    const auto periodData = forced->getPeriodData();
    if (forced->getInjectionType() == InjectionType::Undefined && periodData)
        return InjectionData(period, periodData);
    if (periodData)
        throw std::runtime_error("invalid forced injection period");
    return InjectionData(period, forced->getInjectionType());
}

void trimHalfPeriod(Window& window, std::uint64_t period) {
    const std::uint64_t half = period / 2;
    // The strict comparison keeps the trimmed window from becoming empty: with period 200, a
    // window of 0 to 1000 becomes 100 to 900, while one of 200 samples or fewer stays whole.
    if (window.max - window.min > 2 * half) {
        window.min += half;
        window.max -= half;
    }
}

std::uint64_t periodsIn(Window window, const HighPrecisionTime& sampleTime,
                        const HighPrecisionTime& period, std::uint64_t samples) {
    // Refused before the division, which needs a positive period, as does the cast of its quotient
    // to unsigned.
    if (period <= HighPrecisionTime())
        throw std::runtime_error("no injection period found");
    const auto [q, r] =
        div(sampleTime * static_cast<std::int64_t>(window.max - window.min), period);
    // Rounds to the nearest whole number of periods, an exact half downwards: 10.6 periods give
    // 11, and 10.5 give 10.
    const std::uint64_t n = static_cast<std::uint64_t>(q) + (r * 2 > period ? 1 : 0);
    if (n == 0 || n >= samples)
        throw std::runtime_error("not supposed to be possible");
    return n;
}

namespace {

std::uint64_t strongestBinTermByTerm(const Fields& fields, Window window, unsigned bin) {
    std::uint64_t reference = 0;
    double strongest = 0.0;
    for (std::uint64_t c = 0; c < fields.vData.size(); ++c) {
        const auto [first, last] = rangeOf(fields.vData[c], window.min, window.max);
        const std::complex<double> value = compute_dft_bin(first, last, bin);
        const double amplitude = std::hypot(value.real(), value.imag());
        // The strict comparison gives a tie to the earlier channel, and channel 0 is the answer
        // when no amplitude exceeds 0.
        if (amplitude > strongest) {
            strongest = amplitude;
            reference = c;
        }
    }
    return reference;
}

// The channel of the strongest bin from the direct sums, when their bounds
// set it above every other channel's and above 0.
std::optional<std::uint64_t> certainStrongestBin(const Fields& fields, Window window,
                                                 unsigned bin) {
    std::vector<double> amplitudes;
    std::vector<double> spreads;
    for (const std::vector<double>& samples : fields.vData) {
        const auto [first, last] = rangeOf(samples, window.min, window.max);
        const std::vector<BoundedDftBin> values = directDftBins(first, last, {bin});
        if (values.empty())
            return std::nullopt;
        amplitudes.push_back(std::abs(values.front().value));
        spreads.push_back(values.front().spread);
    }
    const auto strongest = static_cast<std::uint64_t>(
        std::max_element(amplitudes.begin(), amplitudes.end()) - amplitudes.begin());
    // The emptiness test must come first: without channels `strongest` is 0 and indexes nothing.
    if (amplitudes.empty() ||
        !certainlyAbove(amplitudes[strongest], spreads[strongest], 0.0, 0.0))
        return std::nullopt;
    for (std::uint64_t c = 0; c < amplitudes.size(); ++c)
        if (c != strongest && !certainlyAbove(amplitudes[strongest], spreads[strongest],
                                              amplitudes[c], spreads[c]))
            return std::nullopt;
    return strongest;
}

} // namespace

std::uint64_t referenceChannel(const Fields& fields, Window window, std::uint64_t periods) {
    // A signal that completes n periods within the window has its fundamental in DFT bin n of that
    // window, so the period count serves as the bin. It must come from the same window.
    const auto bin = static_cast<unsigned>(periods);
    if (const auto direct = certainStrongestBin(fields, window, bin))
        return *direct;
    return strongestBinTermByTerm(fields, window, bin);
}

// Returns the exception instead of throwing it; the throw is the caller's.
std::runtime_error noFrontFound(const std::string& signal, const HighPrecisionTime& span) {
    std::ostringstream text;
    text << "no front found: the front detector found no injection front in the " << signal
         << " signal over the " << span.toSeconds()
         << " s searched; a span shorter than two injection periods, or a square wave whose "
            "switches fall exactly on sample boundaries (no sample in transition), shows it none";
    return std::runtime_error(text.str());
}

void detectInjectionType(Fields& fields, const std::vector<double>& x,
                         const std::vector<std::uint64_t>& stacks, std::uint64_t period,
                         double factor, const FrontDetector& detector, ProgressCallback& progress) {
    // A type that is already set, such as a forced one, is kept and no detection runs.
    if (fields.injection.getInjectionType() != InjectionType::Undefined)
        return;
    const std::uint64_t s0 = stacks.front();
    const auto [first, last] = rangeOf(x, s0, stacks.back());
    // The threshold is a fraction of the band between two quantiles, so it follows the size of the
    // signal and does not hang on single extreme samples.
    const auto [low, high] = midQuantileBounds(first, last, bandDenominator, bandHalfWidth);
    const InjectionType type =
        typeFromQuarters(x, s0, period, (high - low) * factor, detector, progress);
    if (type != InjectionType::Undefined)
        fields.injection.setInjectionType(type);
}

InjectionType typeFromQuarters(const std::vector<double>& x, std::uint64_t s0, std::uint64_t period,
                               double threshold, const FrontDetector& detector,
                               ProgressCallback& progress) {
    // Looks for a front near the middle of the period. With s0 = 0 and period 1600 the search
    // starts at 700, and a front up to and including 900 is accepted; a later one, or none, leaves
    // the type undefined.
    const std::uint64_t front =
        detector.detect(progress, x, s0 + 7 * period / 16, threshold, period).first;
    if (front == FrontDetector::notFound().first || front > s0 + 9 * period / 16)
        return InjectionType::Undefined;
    // The median of the whole period is subtracted to remove an offset, then the two quarters of
    // each half are compared. Quarters of 10 and 9, then -10 and -9, are flat halves and give
    // RhoOnly; 10 and 1 differ too much and give RhoAndIP.
    const double a = medianOf(x, s0, s0 + period);
    const double b = medianOf(x, s0, s0 + period / 4) - a;
    const double c = medianOf(x, s0 + period / 4, s0 + period / 2) - a;
    const double d = medianOf(x, s0 + period / 2, s0 + 3 * period / 4) - a;
    const double e = medianOf(x, s0 + 3 * period / 4, s0 + period) - a;
    return similar(b, c) && similar(d, e) ? InjectionType::RhoOnly : InjectionType::RhoAndIP;
}

// `stacks` must not be empty. With fronts 100, 200, 300 and 400 the marks 100 to 299 are looked
// at, fewer when the marks end earlier.
bool marksInFirstStacks(const std::vector<bool>& marks, const std::vector<std::uint64_t>& stacks) {
    // With only two stack samples the first stack is all there is.
    const std::uint64_t to =
        std::min<std::uint64_t>(stacks[std::min<std::size_t>(2, stacks.size() - 1)], marks.size());
    for (std::uint64_t k = std::min<std::uint64_t>(stacks.front(), to); k < to; ++k) {
        if (marks[k])
            return true;
    }
    return false;
}

Coarse coarsePass(const std::vector<double>& x, const std::vector<std::uint64_t>& stacks,
                  const std::vector<bool>& overloads, std::uint64_t nStack, std::uint64_t span) {
    Coarse coarse;
    double sum = 0.0;
    double previousMin = std::numeric_limits<double>::max();
    double previousMax = std::numeric_limits<double>::lowest();
    for (std::size_t j = 0; j + 1 < stacks.size(); ++j) {
        // A span of 0 takes the stack up to the next front; any other value takes that many
        // samples from the front on.
        const std::uint64_t end = span == 0 ? stacks[j + 1] : stacks[j] + span;
        const auto [first, last] = rangeOf(x, stacks[j], end);
        double minimum = std::numeric_limits<double>::max();
        double maximum = std::numeric_limits<double>::lowest();
        for (auto value = first; value != last; ++value) {
            minimum = std::min(minimum, *value);
            maximum = std::max(maximum, *value);
        }
        const std::uint64_t to = std::min<std::uint64_t>(end, overloads.size());
        for (std::uint64_t k = std::min<std::uint64_t>(stacks[j], to); k < to; ++k)
            coarse.overloads += overloads[k] ? 1 : 0;
        // Each odd stack closes a pair with the one before it and adds the pair's peak-to-peak
        // value. The start values of previousMin and previousMax never enter the sum, because
        // stack 0 replaces them first.
        if (j % 2 == 1)
            sum += std::max(previousMax, maximum) - std::min(previousMin, minimum);
        previousMin = minimum;
        previousMax = maximum;
    }
    // Pairs of stacks: fewer than two stacks have no amplitude.
    const std::uint64_t divisor = nStack & ~std::uint64_t{1};
    // Dividing by stacks, not pairs, gives half the mean peak-to-peak value: two pairs of 10 over
    // four stacks give 20 / 4 = 5. With five stacks the last is unpaired, adds nothing to the sum
    // and is not counted in the divisor, though its overloads are.
    coarse.amplitude = divisor == 0 ? 0.0 : sum / static_cast<double>(divisor);
    return coarse;
}

IV_SynchronizedStart::Spectrum spectrumOverStacks(const std::vector<double>& x,
                                                  const std::vector<std::uint64_t>& stacks) {
    // Cutting at the first and last front makes the spectrum cover whole stacks only.
    const auto [first, last] = rangeOf(x, stacks.front(), stacks.back());
    return compute_fft(first, last);
}

void finishVChannels(const VChannels& v, Fields& fields, bool computeFFT) {
    const DeviceStatus& status = vStatusOf(v);
    const std::vector<std::uint64_t>& stacks = fields.vStackSamples;
    fields.vStartTime =
        status.getStartTime() + status.getSampleTime() * static_cast<std::int64_t>(stacks.front());
    // The fronts are the limits of the stacks, so there is one stack fewer than fronts; the list
    // must hold at least one.
    fields.nStack = stacks.size() - 1;
    std::size_t c = 0;
    // `c` follows the channels in step, so `v` must be the same set, in the same order, that
    // addChannels received.
    for (const auto& entry : v) {
        const Coarse coarse =
            coarsePass(fields.vData[c], stacks, entry.second->getOverloads(), fields.nStack);
        fields.vOverloadSamples[c] = coarse.overloads;
        fields.coarseVp[c] = coarse.amplitude;
        // When no spectrum is wanted the entry stays the empty one that addChannels made.
        if (computeFFT)
            fields.vFFT[c] = spectrumOverStacks(fields.vData[c], stacks);
        ++c;
    }
}

} // namespace startbuild
