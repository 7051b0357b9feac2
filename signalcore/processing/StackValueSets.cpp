/*
 * Collects the values of accepted stacks for a later reduction. Scalars and curves are copied as
 * each stack arrives, while period samples stay in their records and are read when a column is
 * asked for.
 */
#include "signalcore/processing/StackValueSets.h"

#include <algorithm>

PolarityValueSets::PolarityValueSets(std::uint64_t windowCount, std::uint64_t curveLength)
    : ascendingCurve(curveLength), descendingCurve(curveLength), ascendingWindows(windowCount),
      descendingWindows(windowCount) {}

void PolarityValueSets::add(const ComputedIPResult& stack, bool withCurrent) {
    polarizationVoltage.push_back(stack.getPolarizationVoltage());
    if (withCurrent)
        injectedCurrent.push_back(stack.getInjectedCurrent());
    // From here on the sets differ in length, so the same position in two of them need not mean
    // the same stack.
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

PeriodSampleRows::PeriodSampleRows(std::uint64_t slots) : m_slots(slots) {}

void PeriodSampleRows::add(const std::vector<double>& samples, std::uint64_t front,
                           StackPhase phase) {
    std::vector<Row>& rows = phase == StackPhase::Negative ? m_negative : m_positive;
    // A front past the end is cut to the record's size, which gives a row of length 0 and keeps
    // the subtraction below from wrapping.
    const std::size_t first = std::min<std::uint64_t>(front, samples.size());
    rows.push_back({&samples, first, std::min(m_slots / 2, samples.size() - first)});
}

StackValues PeriodSampleRows::column(std::size_t slot) const {
    const std::size_t half = m_slots / 2;
    if (slot < half)
        return column(m_positive, slot);
    // With 7 slots half is 3: slots 0 to 2 read positive rows, 3 to 5 negative rows, and slot 6 is
    // empty.
    if (slot < 2 * half)
        return column(m_negative, slot - half);
    return {};
}

StackValues PeriodSampleRows::column(const std::vector<Row>& rows, std::size_t c) {
    StackValues values;
    values.reserve(rows.size());
    for (const Row& row : rows)
        if (c < row.length)
            values.push_back((*row.samples)[row.first + c]);
    return values;
}
