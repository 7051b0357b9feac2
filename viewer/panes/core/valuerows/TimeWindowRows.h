#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <memory>
#include <string>

class COmbrel2Doc;
class InjectionResult;
class ValueRowsSink;

// The processing time window in the values list: T min and T max as
// seconds from the reference start (rows 15, 16, fixed with 3 decimals) and
// as date-times (rows 17, 18) on the clock of the recorder's own GMT offset,
// so that the zone of the computer plays no part.

// The earliest start of the selected channels (pairs that overlap only, as
// the frame asks); empty when there is none or it cannot be found.
std::shared_ptr<const HighPrecisionTime> referenceStart(const COmbrel2Doc& document);

// The GMT offset (seconds) of the current V channel's start, else of the
// current I channel's, else 0.
int currentChannelsGmtOffset(const COmbrel2Doc& document);

// Without a result: the whole selection, from 0 to its end.
void writeSelectionTimeRows(const COmbrel2Doc& document, ValueRowsSink& sink);
// With a result: its first and last V samples, on its V start's clock.
void writeResultTimeRows(const COmbrel2Doc& document, const InjectionResult& result,
                         ValueRowsSink& sink);
// A window given in seconds from the reference start; false, with nothing
// written, without a reference start.
bool writeTimeWindow(const COmbrel2Doc& document, const HighPrecisionTime& tMin,
                     const HighPrecisionTime& tMax, ValueRowsSink& sink);

// The seconds typed into a seconds row: an empty text is 0, any other text
// must be one finite number as a whole, else std::runtime_error with the
// text and " not a number".
HighPrecisionTime editedSeconds(const std::string& text);
// The time of a date-time row as seconds from the reference start; the
// instant itself (from the epoch) without a reference start.
HighPrecisionTime editedSecondsOfInstant(const HighPrecisionTime& instant,
                                         const std::shared_ptr<const HighPrecisionTime>& reference);
