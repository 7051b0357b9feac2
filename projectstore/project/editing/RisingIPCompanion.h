#pragma once

#include "projectstore/project/objects/StoredResultContents.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>
#include <vector>

class BareInjectionResult;
class ComputedInjectionResult;

// The computation type of a companion result.
inline constexpr auto s_rising_ip_computation = static_cast<ResultComputationType>(16);

// Everything a companion result stores; the row has no id yet.
using RisingIPCompanion = StoredResultContents;

// The companion of the stored result (its row `record`, its data group
// `group` and its object `result`) from the result recomputed from its V
// stack. The companion's windows and curves take the lengths of the
// recomputed ones; std::length_error "incorrect curve data length" when the
// recomputed windows or curves disagree in length among themselves or with
// the stored IP-window boundaries.
RisingIPCompanion risingIPCompanion(const Project_Result_t& record, const ResultDataGroup& group,
                                    const BareInjectionResult& result,
                                    const ComputedInjectionResult& computed, bool swapPolarity);
