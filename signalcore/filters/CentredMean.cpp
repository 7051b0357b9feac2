#include "signalcore/filters/CentredMean.h"

#include "signalcore/filters/BlockSums.h"

#include <algorithm>

namespace {

// The first sample of the window of output i.
std::size_t windowStart(std::size_t i, std::size_t halfWidth) {
    return i >= halfWidth ? i - halfWidth : 0;
}

} // namespace

// The windows are summed as WindowSum slides them, one sample in, then one
// out, per output: its older part is first taken when the window first
// loses a sample, and then holds 2 w + 2 samples, and again each time it
// runs empty. The record therefore falls into blocks of 2 w + 2 samples
// from sample 0 (BlockSums): a window that starts a block is summed from
// that block's first sample; any other is the end of its block, summed from
// the block's last sample back, plus as much of the next block as it
// reaches, summed from that block's first sample. The outputs of a block's
// windows go over samples of the next block, which is therefore summed
// first.
void centredMeanInPlace(std::vector<double>& samples, std::uint64_t halfWidth) {
    const std::size_t n = samples.size();
    if (halfWidth == 0 || n == 0) {
        return;
    }
    // A half-width at or beyond the record makes every window reach both ends.
    const std::size_t w = static_cast<std::size_t>(std::min<std::uint64_t>(halfWidth, n));
    // A block that would reach past the record is the record.
    const std::size_t length = std::min(2 * w + 2, n);
    // The sums of this block and of the next, in turn.
    BlockSums sums[2] = {BlockSums(length), BlockSums(length)};
    sums[0].sum(samples, 0);
    std::size_t i = 0;
    for (std::size_t first = 0, k = 0; i < n; first += length, k ^= 1) {
        const BlockSums& block = sums[k];
        BlockSums& next = sums[k ^ 1];
        next.sum(samples, first + length);
        for (; i < n && windowStart(i, w) < first + length; ++i) {
            const std::size_t start = windowStart(i, w);
            const std::size_t end = std::min(i + w, n - 1);
            double sum = 0.0;
            if (start == first) {
                sum = block.forward(end - first);
            } else if (end < first + length) {
                sum = block.backward(start - first);
            } else {
                sum = block.backward(start - first) + next.forward(end - first - length);
            }
            samples[i] = sum / static_cast<double>(end - start + 1);
        }
    }
}
