#pragma once

#include <cstdint>
#include <vector>

// Least-squares fit of square waves to a record, the core of the
// least-squares period search. Candidate w has a quarter period of q_w
// samples and two regressors over the samples i = 0 .. N - 1: with the phase
// floor(i / max(q_w, 1)) mod 4,
//   u_w = +1, +1, -1, -1   (a square wave starting with its positive half)
//   v_w = +1, -1, -1, +1   (the same wave delayed by a quarter period).
// The coefficients (u_0, v_0, u_1, v_1, ...) minimise
// |x - mean(x) - sum of c * regressor|. They come from the normal equations,
// accumulated in one pass (the regressors are constant over runs of samples,
// so memory and work beyond the pass are O(K^2)), and solved with a
// rank-revealing decomposition: for degenerate candidates (equal quarter
// periods, for instance) the result is the minimum-norm solution.
std::vector<double> fitSquareWaves(std::vector<double>::const_iterator first,
                                   std::vector<double>::const_iterator last,
                                   const std::vector<std::uint64_t>& quarterPeriods);
