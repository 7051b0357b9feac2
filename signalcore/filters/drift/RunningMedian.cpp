/*
 * Maintains a sliding median by keeping the smaller half of the window in one heap and the rest in
 * another. A slide overwrites the oldest slot, repairs the heap that holds it, then exchanges the
 * tops if the halves overlap. Heap sizes never change after construction, so the median stays at
 * the top of the upper heap.
 */
#include "signalcore/filters/drift/RunningMedian.h"

#include "signalcore/filters/SampleOrder.h"

#include <algorithm>
#include <numeric>
#include <utility>

RunningMedian::RunningMedian(std::vector<double>::const_iterator first,
                             std::vector<double>::const_iterator last)
    : m_values(first, last), m_position(m_values.size()), m_in_lower(m_values.size()) {
    // The slots in ascending order of their values: descending, the lower
    // half is already a max-heap; ascending, the upper half a min-heap.
    std::vector<std::size_t> order(m_values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return sampleLess(m_values[a], m_values[b]);
    });
    // Rounding down gives the upper heap the extra slot. The window 4 9 1 7 3 puts 3 and 1 below
    // and 4, 7 and 9 above, so the median is 4.
    const std::size_t lowerCount = order.size() / 2;
    m_lower.members.resize(lowerCount);
    m_upper.members.resize(order.size() - lowerCount);
    for (std::size_t k = 0; k < lowerCount; ++k) {
        put(m_lower, k, order[lowerCount - 1 - k]);
    }
    for (std::size_t k = lowerCount; k < order.size(); ++k) {
        put(m_upper, k - lowerCount, order[k]);
    }
}

void RunningMedian::slide(double entering) {
    const std::size_t slot = m_oldest;
    m_oldest = m_oldest + 1 == m_values.size() ? 0 : m_oldest + 1;
    m_values[slot] = entering;
    // The slot stays in its heap even if the new value belongs in the other half. This repair must
    // come before rebalance, which compares the tops and needs both to be valid.
    restore(m_in_lower[slot] ? m_lower : m_upper, m_position[slot]);
    rebalance();
}

bool RunningMedian::outranks(const Heap& heap, std::size_t a, std::size_t b) const {
    return heap.largestOnTop ? sampleLess(m_values[b], m_values[a])
                             : sampleLess(m_values[a], m_values[b]);
}

// Heap entry, position and heap flag must change together, because slide finds a slot through the
// last two.
void RunningMedian::put(Heap& heap, std::size_t position, std::size_t slot) {
    heap.members[position] = slot;
    m_position[slot] = position;
    m_in_lower[slot] = &heap == &m_lower;
}

void RunningMedian::restore(Heap& heap, std::size_t position) {
    // The slot is held aside while others shift into the gap, and is written back once at its
    // final position.
    const std::size_t slot = heap.members[position];
    while (position > 0) {
        const std::size_t parent = (position - 1) / 2;
        if (!outranks(heap, slot, heap.members[parent])) {
            break;
        }
        put(heap, position, heap.members[parent]);
        position = parent;
    }
    const std::size_t count = heap.members.size();
    for (std::size_t child = 2 * position + 1; child < count; child = 2 * position + 1) {
        if (child + 1 < count && outranks(heap, heap.members[child + 1], heap.members[child])) {
            ++child;
        }
        if (!outranks(heap, heap.members[child], slot)) {
            break;
        }
        put(heap, position, heap.members[child]);
        position = child;
    }
    put(heap, position, slot);
}

void RunningMedian::rebalance() {
    // A window of one value has no lower half, so there is no top to compare.
    if (m_lower.members.empty()) {
        return;
    }
    const std::size_t largestLow = m_lower.members.front();
    const std::size_t smallestHigh = m_upper.members.front();
    if (!sampleLess(m_values[smallestHigh], m_values[largestLow])) {
        return;
    }
    // One exchange is enough, as a slide changes a single value. If 2 replaces the 4 in 4 9 1 7 3,
    // it rises to the upper top, swaps with the 3 below, and the median becomes 3.
    put(m_lower, 0, smallestHigh);
    put(m_upper, 0, largestLow);
    restore(m_lower, 0);
    restore(m_upper, 0);
}
