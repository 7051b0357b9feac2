#pragma once

// What ties a result that a test builds by hand to its recordings: its V and
// I channels and the samples at which its stacks open. A test's own access
// to the computed results' members derives from it and adds the members
// that only that test sets:
//   template <> struct ResultMemberAccess<MyTag> : ResultWiring { ... };
// or uses it alone:
//   ResultWiring::setChannels(result, v, i);

#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/ResultMemberAccess.h"

#include <memory>
#include <utility>

namespace resultwiring {
struct Tag;
} // namespace resultwiring

template <> struct ResultMemberAccess<resultwiring::Tag> {
    using StackList = InjectionResult::StackList;

    static void setChannels(ComputedInjectionResult& result, std::shared_ptr<BareIV_Channel> v,
                            std::shared_ptr<BareIV_Channel> i) {
        result.m_v_chan = std::move(v);
        result.m_i_chan = std::move(i);
    }
    static void setStacks(ComputedInjectionResult& result, StackList v, StackList i = {}) {
        result.m_stack_samples_v = std::move(v);
        result.m_stack_samples_i = std::move(i);
    }
};

using ResultWiring = ResultMemberAccess<resultwiring::Tag>;
