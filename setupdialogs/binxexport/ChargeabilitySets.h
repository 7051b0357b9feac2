#pragma once

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "recorderloader/binx/BinxWindowTable.h"

#include <cstdint>
#include <memory>
#include <set>

namespace om_utils {

// The chargeability sets of a result, keyed by (computation type,
// polarisation compute type): 20 windows in mV/V and Vp as further value.
// The result's own values stand under its own key and, unless a Duvid
// exponential-fit result (2, 3) finds an associated (2, 1) one or a (16, 3)
// result an associated (0, 1) one, also under (0, 1). A (2, 1) result brings
// the values of its first associated (2, 3) result, a (0, 1) result those of
// its first associated (16, 3) result. The associated results are looked up
// by ascending id in the project.
BinxWindowTable chargeabilitySetsOf(ProjectFile& project,
                                    const std::shared_ptr<const ProjectInjectionResult>& result,
                                    const std::set<std::uint64_t>& associatedIds);

// The set of one result: its first 20 window chargeabilities (missing ones
// 0) and its Vp.
BinxWindowSet chargeabilitySetOf(const std::shared_ptr<const ProjectInjectionResult>& result);

} // namespace om_utils
