#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionAnalysisScheme.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class InjectionFrequencyList;

// The standard timing of one injection time: the V delay and V end that
// bound the primary-voltage measurement, and one IP-window scheme per
// windowing method. Shared through std::shared_ptr; the user's scheme may be
// replaced while other threads read the entry: readers get a copy of the
// scheme that was in force, never a half-written one.
class InjectionPeriodData {
public:
    enum class IPWindowing : std::uint8_t {
        Arithmetic = 0,
        SemiLogarithmic = 1,
        Logarithmic = 2,
        ColeCole = 3,
        Programmable = 4,
    };
    static constexpr std::size_t s_windowing_count = 5;

    InjectionPeriodData();
    // Throws std::length_error "wrong number of IP windowing methods" unless
    // there are exactly five schemes, in IPWindowing order.
    InjectionPeriodData(const HighPrecisionTime& injectionTime, const HighPrecisionTime& vDelay,
                        const HighPrecisionTime& vEnd,
                        const std::vector<InjectionAnalysisScheme>& schemes);
    InjectionPeriodData(const InjectionPeriodData&) = delete;
    InjectionPeriodData& operator=(const InjectionPeriodData&) = delete;
    InjectionPeriodData(InjectionPeriodData&& other) noexcept;
    InjectionPeriodData& operator=(InjectionPeriodData&& other) noexcept;
    ~InjectionPeriodData() = default;

    const HighPrecisionTime& getInjectionTime() const { return m_injection_time; }
    const HighPrecisionTime& getVDelay() const { return m_v_delay; }
    const HighPrecisionTime& getVEnd() const { return m_v_end; }
    // The durations in samples (truncated).
    std::uint64_t getInjectionTime(const HighPrecisionTime& sampleTime) const;
    std::uint64_t getVDelay(const HighPrecisionTime& sampleTime) const;
    std::uint64_t getVEnd(const HighPrecisionTime& sampleTime) const;

    // A copy of the method's scheme; std::out_of_range "invalid vector
    // subscript" for a value outside the enumeration.
    InjectionAnalysisScheme getScheme(IPWindowing method) const;
    // Replaces the Programmable scheme, for every holder of this entry.
    void setUserWindowing(const InjectionAnalysisScheme& scheme);

    static std::string toString(IPWindowing method);

protected:
    // The V end of every built-in entry, in hundredths of a second.
    static std::uint64_t VEnd() { return 8; }

    // The built-in entries, named by their period at duty-cycle factor 4.
    static InjectionPeriodData build1s();
    static InjectionPeriodData build2s();
    static InjectionPeriodData build4s();
    static InjectionPeriodData build8s();
    static InjectionPeriodData build16s();
    static InjectionPeriodData build32s();
    static InjectionPeriodData build64s();
    static InjectionPeriodData build128s();
    static InjectionPeriodData build256s();

private:
    friend class InjectionFrequencyList;

    std::shared_ptr<const InjectionAnalysisScheme> userScheme() const;

    HighPrecisionTime m_injection_time;
    HighPrecisionTime m_v_delay;
    HighPrecisionTime m_v_end;
    // The schemes of the four built-in methods, fixed at construction.
    std::vector<InjectionAnalysisScheme> m_schemes;
    // The Programmable scheme, replaced as a whole under the lock.
    mutable std::mutex m_user_lock;
    std::shared_ptr<const InjectionAnalysisScheme> m_user_scheme;
};
