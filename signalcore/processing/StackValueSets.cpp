#include "signalcore/processing/StackValueSets.h"

namespace {

void addEach(std::vector<StackValues>& sets, const std::vector<double>& values) {
    for (std::size_t i = 0; i < sets.size() && i < values.size(); ++i)
        sets[i].push_back(values[i]);
}

} // namespace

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
    addEach(ascendingCurve, stack.getAsc().getCurve());
    addEach(descendingCurve, stack.getDesc().getCurve());
    addEach(ascendingWindows, stack.getAsc().getMIp());
    addEach(descendingWindows, stack.getDesc().getMIp());
}

StackValueSets::StackValueSets(std::uint64_t windowCount, std::uint64_t curveLength,
                               std::uint64_t periodV, std::uint64_t periodI)
    : positive(windowCount, curveLength), negative(windowCount, curveLength), vPeriod(periodV),
      iPeriod(periodI) {}

void StackValueSets::addPeriodSamples(std::vector<StackValues>& slots,
                                      const std::vector<double>& samples, std::uint64_t front,
                                      StackPhase phase) {
    const std::uint64_t half = slots.size() / 2;
    const std::uint64_t first = phase == StackPhase::Negative ? half : 0;
    for (std::uint64_t j = 0; j < half && front < samples.size() && j < samples.size() - front; ++j)
        slots[first + j].push_back(samples[front + j]);
}
