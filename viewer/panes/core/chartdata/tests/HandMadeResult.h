/*
 * Builds computed results for the chart data tests straight from given values, without running a
 * computation. A test fills in the fields of HandMadeResult and calls make, which creates the
 * result from the boundaries and then stores the parts, type, stacks and V stack through a
 * ResultMemberAccess specialisation. Each call to make gives a new result and leaves the
 * description unchanged, so a description can be copied, altered and reused.
 */
#pragma once

#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/ResultMemberAccess.h"
#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/model/tests/ResultWiring.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace chartdatatests {

// Needs no definition: it serves only as the template argument that selects the specialisation
// below.
struct HandMadeTag;

// One part of one polarity, in fractions.
struct PartValues {
    // The lengths are not checked against each other, so a test can give fewer errors than curve
    // values.
    std::vector<double> curve;
    std::vector<double> curveError;
    std::vector<double> windows;
    double coleColeM = 0.0;
    double coleColeTau = 1.0;
    double coleColeC = 0.5;
};

} // namespace chartdatatests

// Stands outside chartdatatests because a specialisation belongs to the namespace of its template,
// and ahead of HandMadeResult because make uses it.
template <> struct ResultMemberAccess<chartdatatests::HandMadeTag> : ResultWiring {
    static void setPart(ComputedIPPartialResult& part, const chartdatatests::PartValues& values) {
        part.m_curve = values.curve;
        part.m_curve_error = values.curveError;
        part.m_m_ip = values.windows;
        // One zero error per window keeps the two vectors the same length.
        part.m_m_ip_error.assign(values.windows.size(), 0.0);
        part.m_cole_cole_m = values.coleColeM;
        part.m_cole_cole_tau = values.coleColeTau;
        part.m_cole_cole_c = values.coleColeC;
    }
    static void setInjectionType(ComputedInjectionResult& result, InjectionType type) {
        result.m_injection_type = type;
    }
    static void setVStack(ComputedInjectionResult& result, std::vector<double> stack,
                          std::vector<double> error) {
        result.m_v_stack_data = std::move(stack);
        result.m_v_stack_error = std::move(error);
    }
};

namespace chartdatatests {

// A result with the given window boundaries, parts and V stack, one
// positive and one negative stack (so that the polarities weigh the same),
// and unless withVChannel is false a V channel whose start samples every
// vSamplePeriod.
struct HandMadeResult {
    // In samples of the V start; n boundaries give n - 1 windows.
    std::vector<std::uint64_t> boundaries;
    PartValues positiveRising;
    PartValues negativeRising;
    PartValues positiveDecay;
    PartValues negativeDecay;
    InjectionType type = InjectionType::RhoAndIP;
    HighPrecisionTime vSamplePeriod = HighPrecisionTime::s_hundredth;
    bool withVChannel = true;
    std::vector<double> vStack;
    std::vector<double> vStackError;

    std::shared_ptr<ComputedInjectionResult> make() const {
        using Access = ResultMemberAccess<HandMadeTag>;
        auto result = std::make_shared<ComputedInjectionResult>(boundaries, 0, 0);
        Access::setPart(result->getPosResult().getAsc(), positiveRising);
        Access::setPart(result->getNegResult().getAsc(), negativeRising);
        Access::setPart(result->getPosResult().getDesc(), positiveDecay);
        Access::setPart(result->getNegResult().getDesc(), negativeDecay);
        Access::setInjectionType(*result, type);
        Access::setStacks(*result, {{0, StackPhase::Positive}, {400, StackPhase::Negative}});
        Access::setVStack(*result, vStack, vStackError);
        // Without this block the result has no channels set, which is how a test provokes the
        // missing V channel failure. The samples are all zero: the curves come from the parts, and
        // the channel is there for its start and sample period.
        if (withVChannel) {
            auto start = std::make_shared<fakes::FakeStatus>(
                std::make_shared<fakes::FakeDevice>(4, 78), fakes::seconds(0), vSamplePeriod, 1000);
            Access::setChannels(
                *result,
                std::make_shared<fakes::FakeChannel>(start, 1, fakes::dipole(0.0, 10.0),
                                                     std::vector<double>(1000, 0.0)),
                nullptr);
        }
        return result;
    }
};

} // namespace chartdatatests
