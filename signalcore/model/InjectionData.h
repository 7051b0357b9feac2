#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/InjectionType.h"

#include <cstdint>
#include <memory>

// The period, the type and the standard timing (period data) of an
// injection. Two of the three facts fix the third, through the process-wide
// table of standard periods:
//   1. period      = injection time of the period data x duty-cycle factor;
//   2. period data = table entry of key period / duty-cycle factor (exact
//      key, std::out_of_range naming the period otherwise);
//   3. type        = from the ratio period / injection time (2 or 4).
// Rules 1 and 2 need a known type, rules 1 and 3 period data. The setters
// refuse (std::logic_error) to change a fact that the other two fix.
class InjectionData {
public:
    // The dummy: type Undefined, no period data, zero period.
    InjectionData();
    explicit InjectionData(const HighPrecisionTime& period);
    // The preferred form; the period data follows from rule 2.
    InjectionData(const HighPrecisionTime& period, const InjectionType& type);
    InjectionData(const HighPrecisionTime& period, std::shared_ptr<InjectionPeriodData> periodData);
    InjectionData(const InjectionType& type, std::shared_ptr<InjectionPeriodData> periodData);
    // Deprecated: each logs a warning and derives nothing.
    explicit InjectionData(std::shared_ptr<InjectionPeriodData> periodData);
    explicit InjectionData(const InjectionType& type);

    // The on-time of one polarity: period / duty-cycle factor (the period
    // itself for Undefined); in samples with a sample time.
    static HighPrecisionTime calcInjectionTime(const HighPrecisionTime& period,
                                               const InjectionType& type);
    static std::uint64_t calcInjectionTime(const HighPrecisionTime& period,
                                           const InjectionType& type,
                                           const HighPrecisionTime& sampleTime);
    static InjectionType fromDutyCycleFactor(std::uint64_t factor);
    static std::uint64_t getDutyCycleFactor(const InjectionType& type);

    const HighPrecisionTime& getPeriod() const { return m_period; }
    std::uint64_t getPeriod(const HighPrecisionTime& sampleTime) const;
    double getFreq() const;
    InjectionType getInjectionType() const { return m_type; }
    std::shared_ptr<InjectionPeriodData> getPeriodData() const { return m_period_data; }
    bool isDummy() const;

    void setInjectionType(const InjectionType& type);
    void setPeriod(const HighPrecisionTime& period);
    void setPeriodData(const HighPrecisionTime& period, const InjectionType& type);
    void setPeriodData(const HighPrecisionTime& period,
                       std::shared_ptr<InjectionPeriodData> periodData);
    void setPeriodData(const InjectionType& type, std::shared_ptr<InjectionPeriodData> periodData);
    void setPeriodData(std::shared_ptr<InjectionPeriodData> periodData);

protected:
    HighPrecisionTime computePeriod() const;                        // rule 1
    std::shared_ptr<InjectionPeriodData> computePeriodData() const; // rule 2
    InjectionType computeInjType() const;                           // rule 3

private:
    std::shared_ptr<InjectionPeriodData> m_period_data;
    InjectionType m_type = InjectionType::Undefined;
    HighPrecisionTime m_period;
};
