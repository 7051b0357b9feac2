#include "signalcore/filters/channel/MeanFilter.h"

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
    const double count = static_cast<double>(m_n);
    double sum = 0.0;
    for (std::size_t j = 0; j < window; ++j) {
        sum += samples[j];
    }
    // The running sum moves one sample on per output: sample i leaves it
    // before it is overwritten, sample i + N enters (still an input).
    for (std::size_t i = 0; i + window < n; ++i) {
        const double leaving = samples[i];
        samples[i] = sum / count;
        sum += samples[i + window] - leaving;
    }
    samples.resize(n - window);
}
