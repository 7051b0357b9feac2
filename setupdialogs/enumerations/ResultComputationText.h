#pragma once

#include "signalcore/model/ResultTypes.h"

#include <string>

// How a result was computed, in the language that the user chose in the
// viewer; an empty text for an unknown value.
std::string toString(ResultComputationType type);
