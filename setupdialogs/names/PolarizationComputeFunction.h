#pragma once

#include "commonkit/Language.h"
#include "signalcore/model/ResultTypes.h"

#include <string>

// The texts shown for the ways of computing the polarisation voltage.
namespace polarizationComputeFunction {

// The text of the type in the language; empty for a value of no type.
std::string toString(AppLanguage language, PolarizationComputeType type);

// The first type (Standard, OhmicDrop, ExpoFit) whose text in the language
// equals the given text. Throws std::runtime_error when none does.
PolarizationComputeType stringToPolarizationComputeFunctionType(AppLanguage language,
                                                                const std::string& text);

} // namespace polarizationComputeFunction
