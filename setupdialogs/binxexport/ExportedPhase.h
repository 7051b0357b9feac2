#pragma once

#include "signalcore/model/BareInjectionResult.h"

namespace om_utils {

// Whether the export reads the ascending part of the decay (injection type
// 0) or the descending one (any other type).
inline bool exportsAscendingPhase(const BareInjectionResult& result) {
    return result.getInjectionType() == InjectionType::RhoOnly;
}

} // namespace om_utils
