#pragma once

#include "projectstore/project/objects/ProjectResults.h"

#include <memory>
#include <vector>

namespace om_utils {

// The chargeability of each IP window of the result in mV/V: its getMIp
// (ascending part for injection type 0, descending otherwise) times 1000.
// `values` is cleared first and stays empty without a result.
void fillMppBinx(std::vector<double>& values, std::shared_ptr<const ProjectInjectionResult> result);

} // namespace om_utils
