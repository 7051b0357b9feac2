#include "signalcore/processing/StackValueSets.h"

#include <algorithm>

PolarityValueSets::PolarityValueSets(std::uint64_t windowCount, std::uint64_t curveLength)
    : ascendingCurve(curveLength), descendingCurve(curveLength), ascendingWindows(windowCount),
      descendingWindows(windowCount) {}

void PolarityValueSets::add(const ComputedIPResult& stack, bool withCurrent) {
    polarizationVoltage.push_back(stack.getPolarizationVoltage());
    if (withCurrent)
        injectedCurrent.push_back(stack.getInjectedCurrent());
    if (stack.getPolarizationVoltage() == 0.0)
        return;
    ascendingIp.push_back(stack.getAsc().getIp());
    descendingIp.push_back(stack.getDesc().getIp());
    ascendingCurve.add(stack.getAsc().getCurve());
    descendingCurve.add(stack.getDesc().getCurve());
    ascendingWindows.add(stack.getAsc().getMIp());
    descendingWindows.add(stack.getDesc().getMIp());
}

StackValueSets::StackValueSets(std::uint64_t windowCount, std::uint64_t curveLength,
                               std::uint64_t periodV, std::uint64_t periodI)
    : positive(windowCount, curveLength), negative(windowCount, curveLength), vPeriod(periodV),
      iPeriod(periodI) {}

PeriodSampleRows::PeriodSampleRows(std::uint64_t slotCount)
    : slots(slotCount), positive(slotCount / 2), negative(slotCount / 2) {}

void PeriodSampleRows::add(const std::vector<double>& samples, std::uint64_t front,
                           StackPhase phase) {
    StackValueRows& rows = phase == StackPhase::Negative ? negative : positive;
    const std::size_t first = std::min<std::uint64_t>(front, samples.size());
    rows.add(samples.data() + first, samples.data() + samples.size());
}

StackValues PeriodSampleRows::column(std::size_t slot) const {
    const std::size_t half = slots / 2;
    if (slot < half)
        return positive.column(slot);
    if (slot < 2 * half)
        return negative.column(slot - half);
    return {};
}
