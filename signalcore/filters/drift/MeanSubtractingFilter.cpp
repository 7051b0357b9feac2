/*
 * Subtracts a mean level from the record: one longer than a period goes through
 * subtractRunningLevel with RunningMean as the level, a shorter one loses a single overall mean.
 */
#include "signalcore/filters/drift/MeanSubtractingFilter.h"

#include "signalcore/filters/WindowSum.h"
#include "signalcore/filters/drift/ExtractionWindow.h"
#include "signalcore/filters/drift/RunningLevelSubtraction.h"

namespace {

// The mean of the window as it slides, each mean formed from exactly the
// window's inputs (WindowSum).
class RunningMean {
public:
    RunningMean(std::vector<double>::const_iterator first,
                std::vector<double>::const_iterator last) {
        for (auto value = first; value != last; ++value) {
            m_window.push(*value);
        }
    }
    // One pop per push keeps the window at the number of values the constructor loaded.
    void slide(double entering) {
        m_window.pop();
        m_window.push(entering);
    }
    double value() const { return m_window.mean(); }

private:
    WindowSum m_window;
};

} // namespace

double MeanSubtractingFilter::executeInPlace(std::vector<double>& data, std::uint64_t period,
                                             const HighPrecisionTime&,
                                             const std::vector<std::uint64_t>&,
                                             InjectionType) const {
    if (data.empty() || period < 2) {
        return 0.0;
    }
    // Past this test period is below data.size(), so a full window fits in the record and the cast
    // to std::size_t loses nothing.
    if (period >= data.size()) {
        return subtractWindowMean(data, {0, data.size()});
    }
    return subtractRunningLevel<RunningMean>(data, static_cast<std::size_t>(period));
}
