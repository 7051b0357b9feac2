/*
 * Holds the numbers of one part behind read-only getters. Values enter through the friends, which
 * write the private members directly, and leave through the overrides of the abstract interface.
 * The vector getters hand out references into the object, so a reference is usable only while the
 * object lives and shows any later change to it. Construction gives each value vector and its
 * error vector the same length; code that resizes one must resize the other to keep entries paired
 * by index.
 */
#pragma once

#include "signalcore/model/IPPartialResult.h"
#include "signalcore/model/ResultMemberAccess.h"

#include <cstdint>
#include <vector>

class ComputedIPResult;
class IV_SynchronizedInjection;
class IV_SynchronizedStart;
class SynchronizedProcessing;

// One part of one polarity as the stack processing computes it. Built only
// by its polarity and by the synchronisation classes, which fill the
// members directly.
class ComputedIPPartialResult : public IPPartialResult {
public:
    ComputedIPPartialResult(const ComputedIPPartialResult&) = default;
    // Takes over the vector buffers, leaving the source's vectors empty while its scalars keep
    // their numbers.
    ComputedIPPartialResult(ComputedIPPartialResult&&) = default;
    ComputedIPPartialResult& operator=(const ComputedIPPartialResult&) = default;
    ComputedIPPartialResult& operator=(ComputedIPPartialResult&&) = default;
    ~ComputedIPPartialResult() override = default;

    double getIp() const override { return m_ip; }
    double getIpError() const override { return m_ip_error; }
    double getColeColeM() const override { return m_cole_cole_m; }
    double getColeColeTau() const override { return m_cole_cole_tau; }
    double getColeColeC() const override { return m_cole_cole_c; }
    double getColeColeMError() const override { return m_cole_cole_m_error; }
    double getColeColeTauError() const override { return m_cole_cole_tau_error; }
    double getColeColeCError() const override { return m_cole_cole_c_error; }
    const std::vector<double>& getMIp() const override { return m_m_ip; }
    const std::vector<double>& getMIpError() const override { return m_m_ip_error; }
    const std::vector<double>& getCurve() const override { return m_curve; }
    const std::vector<double>& getCurveError() const override { return m_curve_error; }

protected:
    // All values 0: `windowCount` window values and errors, `curveLength`
    // curve values and errors.
    ComputedIPPartialResult(std::uint64_t windowCount, std::uint64_t curveLength);

private:
    // Needed because the constructor is protected: this class builds its two parts as members.
    friend class ComputedIPResult;
    friend class IV_SynchronizedInjection;
    friend class IV_SynchronizedStart;
    friend class SynchronizedProcessing;
    template <class Tag> friend struct ResultMemberAccess;

    // The constructor's initialiser list names only the vectors, so these initialisers are what
    // makes the scalars start at 0.
    double m_ip = 0.0;
    double m_ip_error = 0.0;
    double m_cole_cole_m = 0.0;
    double m_cole_cole_tau = 0.0;
    double m_cole_cole_c = 0.0;
    double m_cole_cole_m_error = 0.0;
    double m_cole_cole_tau_error = 0.0;
    double m_cole_cole_c_error = 0.0;
    std::vector<double> m_curve;
    std::vector<double> m_curve_error;
    std::vector<double> m_m_ip;
    std::vector<double> m_m_ip_error;
};
