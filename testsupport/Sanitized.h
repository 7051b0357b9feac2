#pragma once

namespace testsupport {

// Whether this build runs under AddressSanitizer or ThreadSanitizer: GCC says
// so with its macros, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool s_sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool s_sanitized = true;
#else
inline constexpr bool s_sanitized = false;
#endif
#else
inline constexpr bool s_sanitized = false;
#endif

} // namespace testsupport
