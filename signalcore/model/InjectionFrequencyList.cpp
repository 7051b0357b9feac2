/*
 * Keeps the catalogue as a series of snapshots whose maps are not changed once published, and
 * searches records for the periods listed there. Readers reach the snapshot behind s_instance
 * through getInstance; add copies it, extends the copy and then moves the pointer, all under one
 * lock. The spectral searches map each usable period to a bin and take the strongest, and
 * computeInjectionPeriod first tries to sum just those bins when the record is long. The
 * least-squares search fits the samples themselves and needs no spectrum.
 */
#include "signalcore/model/InjectionFrequencyList.h"

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "signalcore/model/DirectDftBins.h"
#include "signalcore/model/SignalTools.h"
#include "signalcore/model/SquareWaveRegression.h"

namespace {

const char* const s_no_period = "cannot find suitable injection period";

// Every catalogue published so far. Only the last one is current; the
// earlier ones stay alive because references into them may still be held.
struct Catalogues {
    // Guards both the vector and InjectionFrequencyList::s_instance, which points into it.
    std::mutex lock;
    std::vector<std::unique_ptr<InjectionFrequencyList>> published;
};

// The local static is built on the first call, so the store exists even when another static
// initialiser is the first to ask for the catalogue.
Catalogues& catalogues() {
    static Catalogues store;
    return store;
}

// Must equal the injection time of a built-in entry exactly, since the constructor looks it up as
// a key: 8 s / 4 = 2 s.
const HighPrecisionTime s_8s_injection_time = HighPrecisionTime::s_second * 2;

// Every standard period the spectral search tests, with its bin in a
// spectrum of `bins` bins: at least two periods in the record, the nearest
// bin (an exact half rounds down) neither 0 nor past the spectrum; the walk
// stops at the first period whose bin lies past the spectrum.
std::vector<std::pair<HighPrecisionTime, std::uint64_t>> testedPeriods(std::uint64_t bins,
                                                                       const HighPrecisionTime& duration) {
    std::vector<std::pair<HighPrecisionTime, std::uint64_t>> tested;
    for (const HighPrecisionTime& period : InjectionFrequencyList::getPeriodList()) {
        // A 100 s record rules out 64 s, because two such periods take 128 s, but admits 32 s.
        if (period * 2 > duration)
            continue;
        // Rounds in whole time units, without floating point. For 100 s and a period of 8 s the
        // quotient is 12 and the remainder 4; 4 * 2 is not above 8, so 12.5 becomes bin 12.
        const auto [quotient, remainder] = div(duration, period);
        const auto bin = static_cast<std::uint64_t>(quotient) + (remainder * 2 > period ? 1 : 0);
        if (bin == 0)
            continue;
        // The list runs from the longest period to the shortest, so bins only grow and no later
        // period could fit again.
        if (bin >= bins)
            break;
        tested.emplace_back(period, bin);
    }
    return tested;
}

// Calls visit(period, amplitude of its bin) for every tested period.
template <class Visitor>
void forEachTestedPeriod(const InjectionFrequencyList::Spectrum& spectrum, const HighPrecisionTime& duration,
                         Visitor visit) {
    for (const auto& [period, bin] : testedPeriods(spectrum.size(), duration))
        visit(period, std::abs(spectrum[bin]));
}

}  // namespace

// Does not own its target; the store of published catalogues does.
InjectionFrequencyList* InjectionFrequencyList::s_instance = nullptr;

InjectionFrequencyList::InjectionFrequencyList() {
    for (auto build : {InjectionPeriodData::build256s, InjectionPeriodData::build128s,
                       InjectionPeriodData::build64s, InjectionPeriodData::build32s,
                       InjectionPeriodData::build16s, InjectionPeriodData::build8s,
                       InjectionPeriodData::build4s, InjectionPeriodData::build2s,
                       InjectionPeriodData::build1s})
        insert(std::make_shared<InjectionPeriodData>(build()));
    // Has to follow the loop that fills the map; at() throws std::out_of_range if no entry has
    // this key.
    m_8s = m_period_data_list.at(s_8s_injection_time);
}

// Neighbouring entries share periods, which the set holds once: 2 s gives 8 s and 4 s, 1 s gives 4
// s and 2 s. An injection time already in the map keeps its first entry. Called only on a
// catalogue that is not yet published.
void InjectionFrequencyList::insert(std::shared_ptr<InjectionPeriodData> periodData) {
    const HighPrecisionTime injectionTime = periodData->getInjectionTime();
    m_period_list.insert(injectionTime * 4);
    m_period_list.insert(injectionTime * 2);
    m_period_data_list.emplace(injectionTime, std::move(periodData));
}

const InjectionFrequencyList& InjectionFrequencyList::current() {
    if (!s_instance) {
        auto& published = catalogues().published;
        // The constructor is private, so std::make_unique could not call it; the plain new is
        // handed straight to the vector's unique_ptr.
        published.emplace_back(new InjectionFrequencyList());
        s_instance = published.back().get();
    }
    return *s_instance;
}

// The lock covers only finding the catalogue. The returned reference is used after its release,
// which works because published catalogues are neither removed nor altered.
const InjectionFrequencyList& InjectionFrequencyList::getInstance() {
    std::lock_guard lock(catalogues().lock);
    return current();
}

const InjectionFrequencyList::PeriodDataList& InjectionFrequencyList::getPeriodDataList() {
    return getInstance().m_period_data_list;
}

const InjectionFrequencyList::PeriodList& InjectionFrequencyList::getPeriodList() {
    return getInstance().m_period_list;
}

std::shared_ptr<InjectionPeriodData> InjectionFrequencyList::get8s() { return getInstance().m_8s; }

bool InjectionFrequencyList::add(const HighPrecisionTime& injectionTime, const HighPrecisionTime& vDelay,
                                 const HighPrecisionTime& vEnd,
                                 const std::vector<InjectionAnalysisScheme>& schemes) {
    // Built before the lock is taken, so a wrong number of schemes throws with the catalogue
    // untouched, even for an injection time that is already known.
    auto periodData = std::make_shared<InjectionPeriodData>(injectionTime, vDelay, vEnd, schemes);
    std::lock_guard lock(catalogues().lock);
    // Uses current() and not getInstance(), which would lock the same non-recursive mutex again.
    const InjectionFrequencyList& before = current();
    if (before.m_period_data_list.contains(injectionTime))
        return false;
    // The copy shares the period data objects with its predecessor, so user windows set on an
    // entry show in both catalogues. The new entry goes into the copy alone.
    std::unique_ptr<InjectionFrequencyList> next(new InjectionFrequencyList(before));
    next->insert(std::move(periodData));
    catalogues().published.push_back(std::move(next));
    // Moved last: if an earlier step throws, readers stay on the previous catalogue.
    s_instance = catalogues().published.back().get();
    return true;
}

// Only drops the pointer; the next access builds a catalogue with new period data objects. Entries
// still held from before are no longer the ones the catalogue hands out, so user windows set on
// them do not reach it.
void InjectionFrequencyList::resetList() {
    std::lock_guard lock(catalogues().lock);
    s_instance = nullptr;
}

InjectionData InjectionFrequencyList::getDataFromInjection(const HighPrecisionTime& injectionTime,
                                                           InjectionType type) {
    const PeriodDataList& table = getPeriodDataList();
    // The key must match exactly; there is no search for the nearest injection time.
    const auto entry = table.find(injectionTime);
    if (entry == table.end())
        throw std::runtime_error("unknown injection time");
    return InjectionData(type, entry->second);
}

// The type decides which entry is found: 8 s leads to injection time 2 s at duty-cycle factor 4,
// but to 4 s at factor 2.
InjectionData InjectionFrequencyList::getDataFromPeriod(const HighPrecisionTime& period, InjectionType type) {
    return getDataFromInjection(InjectionData::calcInjectionTime(period, type), type);
}

InjectionFrequencyList::PeriodAmplitude InjectionFrequencyList::computeInjectionPeriodAmpl(
    const Spectrum& spectrum, const HighPrecisionTime& duration) {
    PeriodAmplitude best{HighPrecisionTime(), 0.0};
    bool found = false;
    forEachTestedPeriod(spectrum, duration, [&](const HighPrecisionTime& period, double amplitude) {
        // Starting from 0 with a strict comparison, bins that are zero or NaN never win, and a tie
        // keeps the longer period, which is visited first. If no bin wins, the search fails even
        // though periods were tested.
        if (amplitude > best.second) {
            best = {period, amplitude};
            found = true;
        }
    });
    if (!found)
        throw std::runtime_error(s_no_period);
    best.second /= static_cast<double>(spectrum.size());
    return best;
}

InjectionFrequencyList::PeriodAmplitude InjectionFrequencyList::computeInjectionPeriodAmpl(
    SampleIterator first, SampleIterator last, const HighPrecisionTime& duration) {
    return computeInjectionPeriodAmpl(compute_fft(first, last), duration);
}

bool InjectionFrequencyList::directSearchPays(std::uint64_t samples) {
    // Each tested bin's table of twiddle factors takes a thousand sines and
    // cosines: on records of a few minutes that is several times the cost
    // of their transform.
    constexpr std::uint64_t s_shortest_direct_search = std::uint64_t{1} << 18;
    // The limit is 262144 samples and is itself included: 262143 samples still go through the
    // whole spectrum.
    return samples >= s_shortest_direct_search;
}

std::optional<InjectionFrequencyList::BoundedPeriodAmplitude>
InjectionFrequencyList::directInjectionPeriodAmpl(SampleIterator first, SampleIterator last,
                                                  const HighPrecisionTime& duration) {
    // The number of non-negative frequencies of a real record, such as 501 for 1000 samples. It
    // must agree with the length of the spectrum from compute_fft, or the two searches would test
    // different bins and scale amplitudes differently.
    const auto spectrumSize = static_cast<std::uint64_t>(last - first) / 2 + 1;
    const auto tested = testedPeriods(spectrumSize, duration);
    // Filled in the order of `tested`, so values[j] belongs to tested[j] below.
    std::vector<std::uint64_t> bins;
    for (const auto& entry : tested)
        bins.push_back(entry.second);
    const std::vector<BoundedDftBin> values = directDftBins(first, last, bins);
    if (values.empty())
        return std::nullopt;
    std::size_t best = 0;
    for (std::size_t j = 1; j < values.size(); ++j)
        if (std::abs(values[j].value) > std::abs(values[best].value))
            best = j;
    const double amplitude = std::abs(values[best].value);
    const double spread = values[best].spread;
    // The whole-spectrum search accepts only amplitudes above 0, so the winner must clear 0
    // despite its error bound.
    if (!certainlyAbove(amplitude, spread, 0.0, 0.0))
        return std::nullopt;
    // Checking the runner-up alone would not do: a weaker bin with a wider spread may reach
    // higher.
    for (std::size_t j = 0; j < values.size(); ++j)
        if (j != best &&
            !certainlyAbove(amplitude, spread, std::abs(values[j].value), values[j].spread))
            return std::nullopt;
    const auto size = static_cast<double>(spectrumSize);
    // The bound is divided like the amplitude, so both stay on the scale of
    // computeInjectionPeriodAmpl.
    return BoundedPeriodAmplitude{tested[best].first, amplitude / size, spread / size};
}

HighPrecisionTime InjectionFrequencyList::computeInjectionPeriod(const Spectrum& spectrum,
                                                                 const HighPrecisionTime& duration) {
    return computeInjectionPeriodAmpl(spectrum, duration).first;
}

HighPrecisionTime InjectionFrequencyList::computeInjectionPeriod(const std::vector<double>& samples,
                                                                 const HighPrecisionTime& duration) {
    return computeInjectionPeriod(samples.begin(), samples.end(), duration);
}

// An undecided direct search falls through to the transform, so the exception for a record without
// a suitable period comes from there.
HighPrecisionTime InjectionFrequencyList::computeInjectionPeriod(SampleIterator first, SampleIterator last,
                                                                 const HighPrecisionTime& duration) {
    if (directSearchPays(static_cast<std::uint64_t>(last - first))) {
        if (const auto direct = directInjectionPeriodAmpl(first, last, duration))
            return direct->period;
    }
    return computeInjectionPeriodAmpl(first, last, duration).first;
}

double InjectionFrequencyList::computeInjectionFreq(const Spectrum& spectrum, double durationSeconds) {
    return computeInjectionFreqAmpl(spectrum, durationSeconds).first;
}

std::pair<double, double> InjectionFrequencyList::computeInjectionFreqAmpl(const Spectrum& spectrum,
                                                                           double durationSeconds) {
    const auto [period, amplitude] = computeInjectionPeriodAmpl(spectrum, HighPrecisionTime(durationSeconds));
    // A search without a result has thrown by now, so a period was found; 8 s gives 0.125 Hz.
    return {1.0 / period.toSeconds(), amplitude};
}

// The amplitudes are the raw bin magnitudes, not divided by the number of bins as in
// computeInjectionPeriodAmpl. When no period can be tested the map is empty and nothing is thrown.
std::map<HighPrecisionTime, double> InjectionFrequencyList::getPeriodAmpl(const Spectrum& spectrum,
                                                                          const HighPrecisionTime& duration) {
    std::map<HighPrecisionTime, double> amplitudes;
    forEachTestedPeriod(spectrum, duration, [&](const HighPrecisionTime& period, double amplitude) {
        amplitudes.emplace(period, amplitude);
    });
    return amplitudes;
}

std::map<HighPrecisionTime, double> InjectionFrequencyList::getPeriodAmpl(const std::vector<double>& samples,
                                                                          const HighPrecisionTime& duration) {
    return getPeriodAmpl(samples.begin(), samples.end(), duration);
}

std::map<HighPrecisionTime, double> InjectionFrequencyList::getPeriodAmpl(SampleIterator first,
                                                                          SampleIterator last,
                                                                          const HighPrecisionTime& duration) {
    return getPeriodAmpl(compute_fft(first, last), duration);
}

InjectionFrequencyList::PeriodAmplitude InjectionFrequencyList::computeInjectionPeriodAmplLSSA(
    SampleIterator first, SampleIterator last, const HighPrecisionTime& duration) {
    // Must come first, as the sample count is a divisor below.
    if (first == last)
        throw std::length_error("cannot compute period of empty data set");
    std::vector<HighPrecisionTime> candidates;
    for (const HighPrecisionTime& period : getPeriodList())
        if (period < duration)
            candidates.push_back(period);
    const HighPrecisionTime sampleTime = duration / static_cast<std::int64_t>(last - first);
    // A sample time of zero or less is refused before it becomes the divisor of the periods.
    if (candidates.empty() || sampleTime <= HighPrecisionTime())
        throw std::runtime_error(s_no_period);

    std::vector<std::uint64_t> quarterPeriods;
    // In whole samples, truncated twice: 1 s at 150 samples per second gives 150 / 4 = 37.
    for (const HighPrecisionTime& period : candidates)
        quarterPeriods.push_back(static_cast<std::uint64_t>(period / sampleTime) / 4);
    const std::vector<double> coefficients = fitSquareWaves(first, last, quarterPeriods);

    PeriodAmplitude best{HighPrecisionTime(), 0.0};
    for (std::size_t w = 0; w < candidates.size(); ++w) {
        // Each candidate owns two neighbouring coefficients, for the wave and for its
        // quarter-period shift. Joining them lets a wave that starts off phase count too: 3 and 4
        // give 5.
        const double amplitude = std::hypot(coefficients[2 * w], coefficients[2 * w + 1]);
        if (amplitude > best.second)
            best = {candidates[w], amplitude};
    }
    // Still 0 when every amplitude was zero or NaN, since neither passes the comparison above.
    if (!(best.second > 0.0))
        throw std::runtime_error(s_no_period);
    return best;
}

InjectionFrequencyList::PeriodAmplitude InjectionFrequencyList::computeInjectionPeriodAmplLSSA(
    const std::vector<double>& samples, const HighPrecisionTime& duration) {
    return computeInjectionPeriodAmplLSSA(samples.begin(), samples.end(), duration);
}

HighPrecisionTime InjectionFrequencyList::computeInjectionPeriodLSSA(SampleIterator first, SampleIterator last,
                                                                     const HighPrecisionTime& duration) {
    return computeInjectionPeriodAmplLSSA(first, last, duration).first;
}

HighPrecisionTime InjectionFrequencyList::computeInjectionPeriodLSSA(const std::vector<double>& samples,
                                                                     const HighPrecisionTime& duration) {
    return computeInjectionPeriodLSSA(samples.begin(), samples.end(), duration);
}
