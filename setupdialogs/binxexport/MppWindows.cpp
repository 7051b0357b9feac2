/*
 * Supplies the window chargeabilities both for the record itself and for its chargeability sets,
 * so the two share one unit and one choice of phase.
 */
#include "setupdialogs/binxexport/MppWindows.h"

#include "setupdialogs/binxexport/ExportedPhase.h"

namespace om_utils {

namespace {

constexpr double s_millivolts_per_volt = 1000.0;

} // namespace

void fillMppBinx(std::vector<double>& values,
                 std::shared_ptr<const ProjectInjectionResult> result) {
    values.clear();
    if (!result)
        return;
    values = result->getMIp(exportsAscendingPhase(*result));
    for (double& value : values)
        value *= s_millivolts_per_volt;
}

} // namespace om_utils
