#pragma once

// The plan of the small generated survey that scripts/demo writes for a
// first look at Duvid: one I unit and two V units of the Tarkel kind on one
// line, a factor-4 square wave of 8 s from 10 s on, every unit sampling
// every 10 ms for about four minutes. The units fill their headers as in the
// field (battery, temperature, Rs checks). The seeds are fixed, so the plan
// always gives the same recordings.

#include "testsupport/recordings/StandardSurvey.h"

namespace recordings {

// 2024-03-12 09:30:00 UTC; the units keep UTC (gmt offset 0), so the names
// carry the same time. V unit 1 records three dipoles near A, V unit 2 two
// dipoles further on and starts 3 s after the others.
SurveyPlan demoSurveyPlan();

} // namespace recordings
