#pragma once

#include "batch/core/callbacks/tests/CallbackTestProject.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/ResultMemberAccess.h"
#include "signalcore/model/tests/ResultWiring.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace callbacktests {
struct CallbacksTag;
} // namespace callbacktests

// The members of computed results that the tests set directly.
template <> struct ResultMemberAccess<callbacktests::CallbacksTag> : ResultWiring {
    static void setFlags(ComputedInjectionResult& result, bool lostPps, bool noisy) {
        result.m_lost_pps = lostPps;
        result.m_noisy = noisy;
    }
    static void setPositive(ComputedInjectionResult& result, double vp, double vpError, double in,
                            double descendingIp) {
        result.m_pos_result.m_polarization_voltage = vp;
        result.m_pos_result.m_polarization_voltage_error = vpError;
        result.m_pos_result.m_injected_current = in;
        result.m_pos_result.m_desc.m_ip = descendingIp;
    }
};

namespace callbacktests {

// A result of one positive stack: its V stack begins 100 samples (1 s) into
// the V start, its I stack at the I start. With one stack the resistance is
// vp / in and its relative error vpError / |vp|.
struct ResultPlan {
    double vp = 2.0;
    double vpError = 0.1;
    double in = 2.0;
    double descendingIp = 0.25;
    bool lostPps = false;
    bool noisy = false;
    bool withCurrent = true;
    // The quadrupole of the channels' electrodes; without it the geometric
    // factor cannot be had.
    bool withQuadrupole = true;
};

inline std::shared_ptr<ComputedInjectionResult> resultOf(ProjectFile& project,
                                                         const ResultPlan& plan,
                                                         std::uint64_t vChannel,
                                                         std::uint64_t iChannel) {
    using Access = ResultMemberAccess<CallbacksTag>;
    auto result =
        std::make_shared<ComputedInjectionResult>(std::vector<std::uint64_t>{2, 4, 6}, 8, 8);
    std::shared_ptr<BareIV_Channel> v = project.getProjectBareChannel(vChannel);
    std::shared_ptr<BareIV_Channel> i;
    if (plan.withCurrent) {
        i = project.getProjectBareChannel(iChannel);
    }
    Access::setChannels(*result, v, i);
    if (plan.withQuadrupole) {
        result->getQuadrupole() =
            i ? Quadrupole(std::as_const(*i).getQuadrupole(), std::as_const(*v).getQuadrupole())
              : std::as_const(*v).getQuadrupole();
    }
    const InjectionResult::StackList vStacks{{100, StackPhase::Positive}};
    Access::setStacks(*result, vStacks,
                      i ? InjectionResult::StackList{{0, StackPhase::Positive}}
                        : InjectionResult::StackList{});
    Access::setFlags(*result, plan.lostPps, plan.noisy);
    Access::setPositive(*result, plan.vp, plan.vpError, plan.in, plan.descendingIp);
    return result;
}

} // namespace callbacktests
