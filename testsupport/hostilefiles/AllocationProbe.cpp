#include "testsupport/hostilefiles/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_largest{0};

void noteRequest(std::size_t size) {
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

} // namespace

namespace testsupport {

void resetLargestAllocation() {
    g_largest.store(0, std::memory_order_relaxed);
}

std::size_t largestAllocation() {
    return g_largest.load(std::memory_order_relaxed);
}

} // namespace testsupport

// The replaced global allocation functions; the array and sized forms of the
// standard library forward to these.
void* operator new(std::size_t size) {
    noteRequest(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
