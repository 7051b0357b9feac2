#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// The sets of starts among which virtual channels are sought: starts of
// different devices that record at the same time and whose channels use
// electrodes at one position.

// The overlap groups (sets of status ids recording at a common instant)
// cut to the starts that can take part: walking each group in ascending id,
// a start whose device an earlier start of the group already stands for,
// or that has no time series (is not in `startsWithSeries`), leaves the
// group. Groups left with fewer than two starts are dropped.
std::vector<std::set<std::uint64_t>>
virtualOverlapGroups(const std::vector<std::set<std::uint64_t>>& overlapGroups,
                     const std::map<std::uint64_t, std::uint64_t>& deviceByStatus,
                     const std::set<std::uint64_t>& startsWithSeries);

// For each group of coincident electrodes and each overlap group (in that
// nesting), the starts of the overlap group whose channels use one of the
// electrodes (`statusesByElectrode`: electrode id -> status ids); a set of
// more than one start is a candidate. Each set comes once, where it first
// appears.
std::vector<std::set<std::uint64_t>>
virtualCandidateSets(const std::vector<std::set<std::uint64_t>>& coincidentElectrodes,
                     const std::map<std::uint64_t, std::set<std::uint64_t>>& statusesByElectrode,
                     const std::vector<std::set<std::uint64_t>>& overlapGroups);
