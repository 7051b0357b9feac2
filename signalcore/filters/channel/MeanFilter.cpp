#include "signalcore/filters/channel/MeanFilter.h"

#include "signalcore/filters/BlockSums.h"

#include <algorithm>
#include <vector>

namespace {

// The look-ahead means of a window of N samples (BlockSums): the record
// falls into blocks of N samples from sample 0. A window that starts a block
// is that block, summed from its first sample; any other window is the end
// of one block, summed from the block's last sample back to the window's
// first, plus the start of the next block, summed from that block's first
// sample on. The next block is summed before the outputs of this one go
// over its samples.
void blockWindowMeans(std::vector<double>& x, std::size_t window) {
    const std::size_t outputs = x.size() - window;
    const double count = static_cast<double>(window);
    // The sums of this block and of the next, in turn.
    BlockSums sums[2] = {BlockSums(window), BlockSums(window)};
    sums[0].sum(x, 0);
    for (std::size_t first = 0, k = 0; first < outputs; first += window, k ^= 1) {
        const BlockSums& block = sums[k];
        BlockSums& next = sums[k ^ 1];
        next.sum(x, first + window);
        x[first] = block.forward(window - 1) / count;
        const std::size_t last = std::min(window, outputs - first);
        for (std::size_t j = 1; j < last; ++j)
            x[first + j] = (block.backward(j) + next.forward(j - 1)) / count;
    }
    x.resize(outputs);
}

} // namespace

void MeanFilter::executeInPlace(std::vector<double>& samples) const {
    if (m_n == 0) {
        return;
    }
    if (samples.size() <= m_n) {
        samples.clear();
        return;
    }
    blockWindowMeans(samples, static_cast<std::size_t>(m_n));
}
