#pragma once

#include <cstddef>

// Watches the sizes asked of the global operator new (and so of new[] and
// of the standard containers) in a test program that links this probe: the
// largest single request since the last reset. Lets a test bound what a
// reader allocates for a given file.
namespace testsupport {

void resetLargestAllocation();
std::size_t largestAllocation();

} // namespace testsupport
