#pragma once

#include "signalcore/model/ComputedIPPartialResult.h"
#include "signalcore/model/IPResult.h"
#include "signalcore/model/ResultMemberAccess.h"

#include <cstdint>

class ComputedInjectionResult;
class IV_SynchronizedInjection;
class IV_SynchronizedStart;
class SynchronizedProcessing;

// One polarity as the stack processing computes it, with its ascending and
// descending parts. Built only by its result and by the synchronisation
// classes, which fill the members directly.
class ComputedIPResult : public IPResult {
public:
    ComputedIPResult(const ComputedIPResult&) = default;
    ComputedIPResult(ComputedIPResult&&) = default;
    ComputedIPResult& operator=(const ComputedIPResult&) = default;
    ComputedIPResult& operator=(ComputedIPResult&&) = default;
    ~ComputedIPResult() override = default;

    double getPolarizationVoltage() const override { return m_polarization_voltage; }
    double getInjectedCurrent() const override { return m_injected_current; }
    double getPolarizationVoltageError() const override { return m_polarization_voltage_error; }
    double getInjectedCurrentError() const override { return m_injected_current_error; }
    ComputedIPPartialResult& getAsc() override { return m_asc; }
    const ComputedIPPartialResult& getAsc() const override { return m_asc; }
    ComputedIPPartialResult& getDesc() override { return m_desc; }
    const ComputedIPPartialResult& getDesc() const override { return m_desc; }
    // In becomes `current` and its error 0.
    void setInjectionCurrent(double current) override;
    // In changes sign; Vp, the errors and the parts stay.
    void reversePolarity() override;

protected:
    // Vp, In and their errors 0; both parts of that size.
    ComputedIPResult(std::uint64_t windowCount, std::uint64_t curveLength);

private:
    friend class ComputedInjectionResult;
    friend class IV_SynchronizedInjection;
    friend class IV_SynchronizedStart;
    friend class SynchronizedProcessing;
    template <class Tag> friend struct ResultMemberAccess;

    double m_polarization_voltage = 0.0;
    double m_polarization_voltage_error = 0.0;
    double m_injected_current = 0.0;
    double m_injected_current_error = 0.0;
    ComputedIPPartialResult m_asc;
    ComputedIPPartialResult m_desc;
};
