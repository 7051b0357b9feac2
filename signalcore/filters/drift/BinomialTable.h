#pragma once

#include <cstdint>
#include <vector>

// Row k of the process-wide table of binomial coefficients,
// C(k, 0) .. C(k, k). The table grows on demand, each new row built from
// the one before (inner entries the sum of their two upper neighbours),
// and never shrinks; growth is guarded, so any thread may ask, and a row
// once handed out never changes.
const std::vector<std::uint64_t>& binomialRow(unsigned k);
