/*
 * Keeps a queue of faults per index: badSum added twice over, then silence, gives badSum, badSum,
 * silence, then none.
 */
#include "testsupport/devicemeter/MeterFault.h"

namespace devicemeter {

FaultSchedule& FaultSchedule::add(int index, MeterFault fault, int times) {
    m_faults[index].emplace_back(fault, times);
    return *this;
}

MeterFault FaultSchedule::take(int index) {
    const auto found = m_faults.find(index);
    if (found == m_faults.end() || found->second.empty()) {
        return MeterFault::none;
    }
    auto& [fault, times] = found->second.front();
    // Copied first, as fault refers into the entry that the erase removes.
    const MeterFault taken = fault;
    // An ALWAYS entry is not counted down, so faults added after it for the same index are not
    // reached.
    if (times != ALWAYS && --times == 0) {
        found->second.erase(found->second.begin());
    }
    return taken;
}

} // namespace devicemeter
