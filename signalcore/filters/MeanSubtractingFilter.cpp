/*
 * Subtracts a moving mean from the data, its window `period` samples long, by handing RunningMean
 * to the shared sliding pass. A period that reaches the record's length takes the mean of the
 * whole record instead.
 */
#include "signalcore/filters/MeanSubtractingFilter.h"

#include "signalcore/filters/ExtractionWindow.h"
#include "signalcore/filters/RunningLevelSubtraction.h"

namespace {

// A running sum: one value in and one out per step.
class RunningMean {
public:
    // The range must not be empty, since value() divides by its length, which replace() keeps
    // fixed.
    RunningMean(std::vector<double>::const_iterator first, std::vector<double>::const_iterator last)
        : m_count(static_cast<double>(last - first)) {
        for (; first != last; ++first) {
            m_sum += *first;
        }
    }
    void replace(double leaving, double entering) { m_sum += entering - leaving; }
    double value() const { return m_sum / m_count; }

private:
    double m_sum = 0.0;
    double m_count;
};

} // namespace

double MeanSubtractingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                             const HighPrecisionTime&,
                                             const std::vector<std::uint64_t>&,
                                             InjectionType) const {
    // A mean over one sample is that sample, so periods 0 and 1 leave the data as it is.
    if (data.empty() || period < 2) {
        return 0.0;
    }
    if (period >= data.size()) {
        return subtractWindowMean(data, {0, data.size()});
    }
    return subtractRunningLevel<RunningMean>(data, static_cast<std::size_t>(period));
}
