#include "signalcore/filters/drift/MeanSubtractingFilter.h"

#include "signalcore/filters/drift/ExtractionWindow.h"
#include "signalcore/filters/drift/RunningLevelSubtraction.h"

namespace {

// A running sum over a ring of the window's inputs: one value in and one
// out per step.
class RunningMean {
public:
    RunningMean(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last)
        : m_inputs(first, last) {
        for (const double x : m_inputs) {
            m_sum += x;
        }
    }
    void slide(double entering) {
        m_sum += entering - m_inputs[m_oldest];
        m_inputs[m_oldest] = entering;
        m_oldest = m_oldest + 1 == m_inputs.size() ? 0 : m_oldest + 1;
    }
    double value() const { return m_sum / static_cast<double>(m_inputs.size()); }

private:
    std::vector<double> m_inputs;
    std::size_t m_oldest = 0;
    double m_sum = 0.0;
};

} // namespace

double MeanSubtractingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                             const HighPrecisionTime&,
                                             const std::vector<std::uint64_t>&,
                                             InjectionType) const {
    if (data.empty() || period < 2) {
        return 0.0;
    }
    if (period >= data.size()) {
        return subtractWindowMean(data, {0, data.size()});
    }
    return subtractRunningLevel<RunningMean>(data, static_cast<std::size_t>(period));
}
