#include "signalcore/filters/channel/MeanFilter.h"

#include "signalcore/filters/WindowSum.h"

void MeanFilter::executeInPlace(std::vector<double>& samples) const {
    if (m_n == 0) {
        return;
    }
    if (samples.size() <= m_n) {
        samples.clear();
        return;
    }
    const std::size_t n = samples.size();
    const std::size_t window = m_n;
    WindowSum sum;
    for (std::size_t j = 0; j < window; ++j) {
        sum.push(samples[j]);
    }
    // Output i is written over sample i, which the window already holds;
    // sample i + N, which enters it next, is still an input.
    for (std::size_t i = 0; i + window < n; ++i) {
        samples[i] = sum.mean();
        sum.pop();
        sum.push(samples[i + window]);
    }
    samples.resize(n - window);
}
