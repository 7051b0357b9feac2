#include "signalcore/filters/channel/MeanFilter.h"

#include <algorithm>
#include <vector>

namespace {

// The look-ahead means of a window of N samples, each window summed from
// its own samples with the rounding of WindowSum (which a running sum with
// a subtraction would lose to one huge, infinite or NaN sample): the record
// falls into blocks of N samples from sample 0. A window that starts a block
// is that block, summed from its first sample; any other window is the end
// of one block, summed from the block's last sample back to the window's
// first, plus the start of the next block, summed from that block's first
// sample on. Each sum is formed once per block: two additions per sample
// and one per window, with room for two blocks.
class BlockWindowMeans {
public:
    BlockWindowMeans(std::vector<double>& samples, std::size_t window)
        : m_x(samples), m_n(window), m_suffix(window), m_prefix(window) {}

    void run() {
        const std::size_t outputs = m_x.size() - m_n;
        sumPrefixes(0);
        for (std::size_t block = 0; block < outputs; block += m_n) {
            sumSuffixes(block);
            const double whole = m_prefix[m_n - 1];
            sumPrefixes(block + m_n);
            // The block's samples are in the sums: its outputs go over them.
            const double count = static_cast<double>(m_n);
            m_x[block] = whole / count;
            const std::size_t last = std::min(m_n, outputs - block);
            for (std::size_t j = 1; j < last; ++j)
                m_x[block + j] = (m_suffix[j] + m_prefix[j - 1]) / count;
        }
        m_x.resize(outputs);
    }

private:
    // m_suffix[j]: samples block + N - 1 down to block + j, for j >= 1.
    void sumSuffixes(std::size_t block) {
        double sum = 0.0;
        for (std::size_t j = m_n; j-- > 1;) {
            sum += m_x[block + j];
            m_suffix[j] = sum;
        }
    }

    // m_prefix[j]: samples block up to block + j, as far as the record goes.
    void sumPrefixes(std::size_t block) {
        const std::size_t available = std::min(m_n, m_x.size() - block);
        double sum = 0.0;
        for (std::size_t j = 0; j < available; ++j) {
            sum += m_x[block + j];
            m_prefix[j] = sum;
        }
    }

    std::vector<double>& m_x;
    std::size_t m_n;
    std::vector<double> m_suffix;
    std::vector<double> m_prefix;
};

} // namespace

void MeanFilter::executeInPlace(std::vector<double>& samples) const {
    if (m_n == 0) {
        return;
    }
    if (samples.size() <= m_n) {
        samples.clear();
        return;
    }
    BlockWindowMeans(samples, static_cast<std::size_t>(m_n)).run();
}
