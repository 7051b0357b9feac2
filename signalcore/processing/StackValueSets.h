#pragma once

#include "signalcore/model/ComputedIPResult.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/processing/StackValueRows.h"
#include "signalcore/processing/Statistics.h"

#include <cstdint>
#include <vector>

// The values one quantity took over the accepted stacks, in stack order;
// sorted into a StackValueSet when reduced by an order statistic.
using StackValues = std::vector<double>;

// What the stack processing gathers from the accepted stacks of one polarity
// of one channel: the values of each quantity, curve sample and IP window,
// later reduced by the chosen statistic.
struct PolarityValueSets {
    PolarityValueSets(std::uint64_t windowCount, std::uint64_t curveLength);

    // Adds the values of one stack. A stack whose polarisation voltage is 0
    // adds only that voltage (and its current): its chargeabilities would
    // be divisions by zero. NaN counts as not 0.
    void add(const ComputedIPResult& stack, bool withCurrent);

    StackValues polarizationVoltage;
    StackValues injectedCurrent;
    StackValues ascendingIp;
    StackValues descendingIp;
    StackValueRows ascendingCurve;
    StackValueRows descendingCurve;
    StackValueRows ascendingWindows;
    StackValueRows descendingWindows;
};

// The samples of one period over the stacks, one slot per sample: a
// positive stack's samples from its front on go into the first half of the
// slots, a negative one's into the second half; the last slot of an odd
// period stays empty. A stack is kept as its record and its front, and its
// samples read from the record when a slot is: the records must outlive
// the rows.
class PeriodSampleRows {
public:
    explicit PeriodSampleRows(std::uint64_t slots);

    // Samples past the end of the record are left out.
    void add(const std::vector<double>& samples, std::uint64_t front, StackPhase phase);

    std::size_t width() const { return m_slots; }
    // The samples of one slot, in stack order.
    StackValues column(std::size_t slot) const;

private:
    struct Row {
        const std::vector<double>* samples;
        std::size_t first;
        std::size_t length;
    };
    static StackValues column(const std::vector<Row>& rows, std::size_t c);

    std::size_t m_slots;
    std::vector<Row> m_positive;
    std::vector<Row> m_negative;
};

// Everything gathered for one channel: both polarities, the spontaneous
// potential, and one value set per sample of one V period and of one I
// period (the positive half period first).
struct StackValueSets {
    StackValueSets(std::uint64_t windowCount, std::uint64_t curveLength, std::uint64_t periodV,
                   std::uint64_t periodI);

    PolarityValueSets& of(StackPhase phase) {
        return phase == StackPhase::Negative ? negative : positive;
    }

    PolarityValueSets positive;
    PolarityValueSets negative;
    StackValues spontaneousPotential;
    PeriodSampleRows vPeriod;
    PeriodSampleRows iPeriod;
};
