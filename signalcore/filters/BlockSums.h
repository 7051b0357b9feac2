#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The running sums of one block of a record, each formed afresh from 0:
// forward from the block's first sample and backward from its last. A
// window that slides along the record is summed from the backward sum of
// the block where it starts and the forward sum of the next block, so that
// each window's sum holds exactly its own samples (a subtraction of the
// leaving sample would let one huge, infinite or NaN sample spoil every
// later window) at the cost of two additions per sample: the rounding of
// WindowSum, whose two parts are these two sums, when the blocks are its
// parts.
class BlockSums {
public:
    explicit BlockSums(std::size_t length) : m_forward(length), m_backward(length) {}

    // Sums the block of `length` samples from `first`, cut at the record's
    // end (empty from its end on).
    void sum(const std::vector<double>& samples, std::size_t first) {
        const std::size_t count =
            first < samples.size() ? std::min(m_forward.size(), samples.size() - first) : 0;
        double sum = 0.0;
        for (std::size_t j = 0; j < count; ++j) {
            sum += samples[first + j];
            m_forward[j] = sum;
        }
        sum = 0.0;
        for (std::size_t j = count; j-- > 0;) {
            sum += samples[first + j];
            m_backward[j] = sum;
        }
    }

    // The samples first .. first + j, summed in that order.
    double forward(std::size_t j) const { return m_forward[j]; }
    // The samples from the block's last down to first + j, summed in that order.
    double backward(std::size_t j) const { return m_backward[j]; }

private:
    // Room for a whole block; a cut one fills the start.
    std::vector<double> m_forward;
    std::vector<double> m_backward;
};
