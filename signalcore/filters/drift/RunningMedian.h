#pragma once

#include <cstddef>
#include <vector>

// The median of a sliding window of fixed length m: the value at position
// floor(m / 2) of its values in ascending order (sampleLess; for an even m
// the upper of the two middle values), each value counted once per
// occurrence.
//
// The window is a ring of m slots split over two binary heaps of slot
// numbers: the floor(m / 2) smallest values in a max-heap, the others in a
// min-heap whose top is the median. Sliding rewrites the oldest slot in
// place and restores the heaps: O(log m) per sample, no allocation.
class RunningMedian {
public:
    // The first window, not empty.
    RunningMedian(std::vector<double>::const_iterator first,
                  std::vector<double>::const_iterator last);

    // Slides the window by one sample: `entering` takes the place of the
    // oldest value.
    void slide(double entering);
    double value() const { return m_values[m_upper.members.front()]; }

private:
    struct Heap {
        std::vector<std::size_t> members; // slots, in heap order
        bool largestOnTop;
    };

    // Whether slot a belongs nearer the top of `heap` than slot b.
    bool outranks(const Heap& heap, std::size_t a, std::size_t b) const;
    void put(Heap& heap, std::size_t position, std::size_t slot);
    // Moves the slot at `position` up or down until the heap is in order.
    void restore(Heap& heap, std::size_t position);
    // Exchanges the tops when the largest of the lower half passes the
    // smallest of the upper half.
    void rebalance();

    std::vector<double> m_values;        // by slot: the ring of the window
    std::vector<std::size_t> m_position; // by slot: its index in its heap
    std::vector<bool> m_in_lower;        // by slot: which heap holds it
    Heap m_lower{{}, true};
    Heap m_upper{{}, false};
    std::size_t m_oldest = 0;
};
