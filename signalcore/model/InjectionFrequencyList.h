#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/InjectionType.h"

#include <complex>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// The process-wide catalogue of injection periods: the period data of every
// known injection time (nine built-in ones, from 0.25 s to 64 s, plus user
// additions) and the standard periods (each injection time x 2 and x 4), with
// the detection of a record's period from its spectrum or by a
// least-squares fit of square waves.
//
// The catalogue is built on first use. `add` and `resetList` publish a new
// catalogue instead of changing the current one, so they may run while other
// threads read: the references handed out before stay valid and keep showing
// the catalogue they came from.
class InjectionFrequencyList {
public:
    using PeriodList = std::set<HighPrecisionTime, std::greater<HighPrecisionTime>>;
    using PeriodDataList = std::map<HighPrecisionTime, std::shared_ptr<InjectionPeriodData>>;
    using Spectrum = std::vector<std::complex<double>>;
    using SampleIterator = std::vector<double>::const_iterator;
    using PeriodAmplitude = std::pair<HighPrecisionTime, double>;

    InjectionFrequencyList(const InjectionFrequencyList&) = default;
    InjectionFrequencyList& operator=(const InjectionFrequencyList&) = default;

    // The period data by injection time, ascending.
    static const PeriodDataList& getPeriodDataList();
    // The standard periods, largest first.
    static const PeriodList& getPeriodList();
    // The entry of injection time 2 s (period 8 s at duty-cycle factor 4).
    static std::shared_ptr<InjectionPeriodData> get8s();

    // Adds an injection time with its timing. Throws std::length_error
    // "wrong number of IP windowing methods" unless there are five schemes;
    // false (nothing changed) when the injection time is already known.
    static bool add(const HighPrecisionTime& injectionTime, const HighPrecisionTime& vDelay,
                    const HighPrecisionTime& vEnd,
                    const std::vector<InjectionAnalysisScheme>& schemes);
    // Back to the built-in catalogue: user additions and user windows are lost.
    static void resetList();

    // std::runtime_error "unknown injection time" for an injection time that
    // is no key of the catalogue.
    static InjectionData getDataFromInjection(const HighPrecisionTime& injectionTime,
                                              InjectionType type);
    static InjectionData getDataFromPeriod(const HighPrecisionTime& period, InjectionType type);

    // Spectral search over the non-negative half of a record's spectrum (bin
    // k at frequency k / duration): the standard period with the strongest
    // bin, and that amplitude divided by the number of bins. Throws
    // std::runtime_error "cannot find suitable injection period" when no
    // standard period can be tested.
    static PeriodAmplitude computeInjectionPeriodAmpl(const Spectrum& spectrum,
                                                      const HighPrecisionTime& duration);
    static PeriodAmplitude computeInjectionPeriodAmpl(SampleIterator first, SampleIterator last,
                                                      const HighPrecisionTime& duration);
    // A period found by the spectral search with a bound on its amplitude's
    // distance to the one computeInjectionPeriodAmpl gives.
    struct BoundedPeriodAmplitude {
        HighPrecisionTime period;
        double amplitude = 0.0;
        double spread = 0.0;
    };
    // The spectral search over the tested bins alone, summed directly: the
    // period computeInjectionPeriodAmpl finds and its amplitude within
    // `spread`. Nothing when the error bounds of the bins leave that period
    // in doubt (bins too close to each other or to 0, samples not finite or
    // too large for the bounds) or nothing is tested: the search over the
    // whole spectrum then decides.
    static std::optional<BoundedPeriodAmplitude>
    directInjectionPeriodAmpl(SampleIterator first, SampleIterator last,
                              const HighPrecisionTime& duration);
    // Whether the direct search is worth trying on a record of `samples`
    // samples: its tables of twiddle factors cost more than the transform of
    // a short record, whose whole spectrum is then searched at once.
    static bool directSearchPays(std::uint64_t samples);
    // The period of the samples takes the direct search when it pays and is
    // certain.
    static HighPrecisionTime computeInjectionPeriod(const Spectrum& spectrum,
                                                    const HighPrecisionTime& duration);
    static HighPrecisionTime computeInjectionPeriod(const std::vector<double>& samples,
                                                    const HighPrecisionTime& duration);
    static HighPrecisionTime computeInjectionPeriod(SampleIterator first, SampleIterator last,
                                                    const HighPrecisionTime& duration);
    static double computeInjectionFreq(const Spectrum& spectrum, double durationSeconds);
    static std::pair<double, double> computeInjectionFreqAmpl(const Spectrum& spectrum,
                                                              double durationSeconds);
    // The bin amplitude of every standard period the spectral search tests.
    static std::map<HighPrecisionTime, double> getPeriodAmpl(const Spectrum& spectrum,
                                                             const HighPrecisionTime& duration);
    static std::map<HighPrecisionTime, double> getPeriodAmpl(const std::vector<double>& samples,
                                                             const HighPrecisionTime& duration);
    static std::map<HighPrecisionTime, double>
    getPeriodAmpl(SampleIterator first, SampleIterator last, const HighPrecisionTime& duration);

    // Least-squares search: fits square waves of every standard period
    // shorter than the record (and their quarter-period shifts) at once and
    // returns the period of largest amplitude hypot(c_u, c_v). Throws
    // std::runtime_error "cannot find suitable injection period" when no
    // period is shorter than the record or no amplitude is positive, and
    // std::length_error "cannot compute period of empty data set" for no samples.
    static PeriodAmplitude computeInjectionPeriodAmplLSSA(SampleIterator first, SampleIterator last,
                                                          const HighPrecisionTime& duration);
    static PeriodAmplitude computeInjectionPeriodAmplLSSA(const std::vector<double>& samples,
                                                          const HighPrecisionTime& duration);
    static HighPrecisionTime computeInjectionPeriodLSSA(SampleIterator first, SampleIterator last,
                                                        const HighPrecisionTime& duration);
    static HighPrecisionTime computeInjectionPeriodLSSA(const std::vector<double>& samples,
                                                        const HighPrecisionTime& duration);

private:
    friend struct std::default_delete<InjectionFrequencyList>;

    InjectionFrequencyList();
    ~InjectionFrequencyList() = default;

    static const InjectionFrequencyList& getInstance();
    // The current catalogue, built when there is none; the caller holds the
    // catalogue lock.
    static const InjectionFrequencyList& current();
    void insert(std::shared_ptr<InjectionPeriodData> periodData);

    // The current catalogue; null until first use and after resetList.
    static InjectionFrequencyList* s_instance;

    PeriodList m_period_list;
    PeriodDataList m_period_data_list;
    std::shared_ptr<InjectionPeriodData> m_8s;
};
