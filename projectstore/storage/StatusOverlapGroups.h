#pragma once

#include "projectstore/storage/StatusTable.h"

#include <cstdint>
#include <set>
#include <vector>

// The groups of statuses that share an instant, from the summaries of all
// statuses in row order.
//
// A status covers the closed interval from its start time to its start time
// plus n_sample times its sample time, computed exactly to the nanosecond.
// Each status, in row order, starts a group of its own ID with its interval
// as the window; every other status, in row order, whose interval meets the
// window joins the group and narrows the window to their intersection, so
// every member of a group shares an instant with all the others. A group
// that contains an earlier group is dropped; one inside an earlier group
// replaces it; any other is appended. A status that overlaps nothing gives
// the group of its ID alone.
//
// A start or sample time beyond the time type (a damaged row) throws
// std::out_of_range.
std::vector<std::set<std::uint64_t>> statusOverlapGroups(const std::vector<ids_time_t>& summaries);
