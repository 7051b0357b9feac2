#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The largest half-width of a stored smoothing kernel. Scales come from
// configurations and project files; a larger one is refused rather than
// allocated.
inline constexpr std::uint64_t s_max_kernel_half_width = std::uint64_t{1} << 20;

// Throws std::invalid_argument "<filter> scale too large: <scale>" when the
// half-width exceeds s_max_kernel_half_width.
void checkKernelHalfWidth(std::uint64_t halfWidth, const std::string& filterName,
                          std::uint64_t scale);

// The output at a position whose window crosses an end of the record,
// computed from the input samples (all of them still unchanged).
using EdgeOutput = std::function<double(const std::vector<double>& inputs, std::size_t position)>;

// Rewrites the samples in place with a symmetric kernel of half-width
// h = halfKernel.size() - 1: where the whole window lies in the record,
// output i is halfKernel[0] x[i] + sum over k = 1 .. h of
// halfKernel[k] (x[i-k] + x[i+k]); the h positions at either end (or all of
// a record of at most 2h samples) take edgeOutput. Inputs are read as they
// were before the call. Works block by block with one block and one window
// of extra memory.
void applySymmetricKernelInPlace(std::vector<double>& samples,
                                 const std::vector<double>& halfKernel,
                                 const EdgeOutput& edgeOutput);
