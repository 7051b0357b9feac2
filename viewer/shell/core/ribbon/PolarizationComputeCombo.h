#pragma once

#include "commonkit/Language.h"
#include "signalcore/model/ResultTypes.h"
#include "viewer/shell/core/frame/FrameCombos.h"

// The items of the Vp computation combo of the extended mode: the texts of
// the types standard, ohmic drop and exponential fit, in that order (item
// data 0), the type in use selected (nothing when it is none of them).
ComboModel polarizationComputeItems(AppLanguage language, PolarizationComputeType inUse);
