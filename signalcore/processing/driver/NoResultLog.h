#pragma once

#include <string>

class BareDeviceStatus;
class HighPrecisionTime;

// The line the driver writes when a V start, or one injection sequence of
// it, gives no result: "no result for <what>: <reason>" on the error
// stream, so that the run's log tells which start came to nothing and why.
// Starts are numbered from 1 and times are shown in the start's own time
// zone, as the run's report shows them.
namespace Processor::noresult {

// "V start 2 of 00012-03456 (2023-11-14 22:13:20.000)".
std::string startName(const BareDeviceStatus& status);
// "the injection sequence at 2023-11-14 22:13:30.003 of V start 2 of ...".
std::string sequenceName(const BareDeviceStatus& status, const HighPrecisionTime& sequenceStart);
// A time of the start, as its name shows it.
std::string timeOf(const BareDeviceStatus& status, const HighPrecisionTime& time);

void report(const std::string& what, const std::string& reason);

} // namespace Processor::noresult
