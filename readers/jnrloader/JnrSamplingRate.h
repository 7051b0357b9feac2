#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "readers/jnrloader/JNR_MeasureConfig.h"

// The sample period of a configuration's sampling-rate code, from 10 s
// (code 1) to 1 ms (code 13). Code 0 throws a MessageException (a plain
// std::exception) "not yet implemented", a code above 13 one with "invalid
// sampling rate".
HighPrecisionTime jnrSamplingPeriod(JNR_MeasureConfig::SamplingRate rate);
