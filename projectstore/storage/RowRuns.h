#pragma once

#include <cstdint>
#include <map>
#include <vector>

// Runs of adjacent rows of a table: first row -> row count, in ascending
// first row.
using RowRuns = std::map<std::uint64_t, std::uint64_t>;

// The runs of rows given in ascending order, adjacent rows joined into one run.
RowRuns runsOfRows(const std::vector<std::uint64_t>& ascendingRows);

// The runs without empty ones, with runs that touch or overlap merged into
// one, and cut to end at `rowCount`.
RowRuns normalisedRuns(const RowRuns& runs, std::uint64_t rowCount);
