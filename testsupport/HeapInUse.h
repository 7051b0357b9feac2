#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TESTSUPPORT_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TESTSUPPORT_SANITIZER_ALLOCATOR 1
#endif
#endif

#ifdef TESTSUPPORT_SANITIZER_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace testsupport {

// The bytes of the heap in use, the blocks mapped apart included. Under a
// sanitizer, whose allocator glibc's counters do not see, the sanitizer's
// own count.
inline std::size_t heapInUse() {
#ifdef TESTSUPPORT_SANITIZER_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace testsupport
