/*
 * Keeps the four time rows consistent: each bound appears as seconds from a reference start and as
 * a date-time. The rows are filled from the whole selection, from a result or from a given window,
 * and all three measure from referenceStart. The last two functions go the other way and turn
 * edited rows back into seconds. A missing reference is an ordinary case here, carried as a null
 * pointer.
 */
#include "viewer/panes/core/valuerows/TimeWindowRows.h"

#include "commonkit/TextUtilities.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/ValueRowsSink.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

std::string secondsText(const HighPrecisionTime& duration) {
    return CommonKit::fixedText(duration.toSeconds(), 3);
}

// The seconds from the reference start to the instant; "0" without one.
std::string secondsFrom(const std::shared_ptr<const HighPrecisionTime>& reference,
                        const HighPrecisionTime& instant) {
    return reference ? secondsText(instant - *reference) : "0";
}

// Turns a failure to find the end into an empty optional, so that the selection rows can still be
// filled with "0".
std::optional<HighPrecisionTime> selectionEnd(const COmbrel2Doc& document) {
    try {
        return *document.getEndTime(document.context().frame.showOnlyOverlap);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A result without a V device has no clock to show its dates on, so this throws instead of falling
// back to an offset of 0.
int vStartGmtOffset(const InjectionResult& result) {
    const std::shared_ptr<BareDeviceStatus> status = result.getVDevice();
    if (!status) {
        throw std::logic_error("result has no V channel");
    }
    return status->getGmtOffset();
}

} // namespace

// Uses the same overlap setting of the frame as selectionEnd, so that start and end describe the
// same set of channels.
std::shared_ptr<const HighPrecisionTime> referenceStart(const COmbrel2Doc& document) {
    try {
        return document.getFirstTime(document.context().frame.showOnlyOverlap);
    } catch (const std::exception&) {
        return {};
    }
}

int currentChannelsGmtOffset(const COmbrel2Doc& document) {
    if (document.currentVChannel != COmbrel2Doc::none) {
        return document.getCurrentBareVChannel()->getBareDeviceStatus()->getGmtOffset();
    }
    if (document.currentIChannel != COmbrel2Doc::none) {
        return document.getCurrentBareIChannel()->getBareDeviceStatus()->getGmtOffset();
    }
    return 0;
}

void writeSelectionTimeRows(const COmbrel2Doc& document, ValueRowsSink& sink) {
    const std::shared_ptr<const HighPrecisionTime> reference = referenceStart(document);
    const std::optional<HighPrecisionTime> end = selectionEnd(document);
    sink.setText(valuerow::tMinSeconds, "0");
    sink.setText(valuerow::tMaxSeconds, end ? secondsFrom(reference, *end) : "0");
    // Dates need both ends; if either is missing, the date rows are not written, while both
    // seconds rows have already been set.
    if (reference && end) {
        const int gmtOffset = currentChannelsGmtOffset(document);
        sink.setTime(valuerow::tMinDate, *reference, gmtOffset);
        sink.setTime(valuerow::tMaxDate, *end, gmtOffset);
    }
}

void writeResultTimeRows(const COmbrel2Doc& document, const InjectionResult& result,
                         ValueRowsSink& sink) {
    const std::shared_ptr<const HighPrecisionTime> reference = referenceStart(document);
    // Fetched before the first write, so a result without a V device throws while the rows are
    // still unchanged.
    const int gmtOffset = vStartGmtOffset(result);
    const HighPrecisionTime start = result.getVStartTime();
    sink.setTime(valuerow::tMinDate, start, gmtOffset);
    sink.setText(valuerow::tMinSeconds, secondsFrom(reference, start));
    const HighPrecisionTime stop = result.getVStopTime();
    sink.setTime(valuerow::tMaxDate, stop, gmtOffset);
    sink.setText(valuerow::tMaxSeconds, secondsFrom(reference, stop));
}

bool writeTimeWindow(const COmbrel2Doc& document, const HighPrecisionTime& tMin,
                     const HighPrecisionTime& tMax, ValueRowsSink& sink) {
    const std::shared_ptr<const HighPrecisionTime> reference = referenceStart(document);
    if (!reference) {
        return false;
    }
    const int gmtOffset = currentChannelsGmtOffset(document);
    sink.setTime(valuerow::tMinDate, *reference + tMin, gmtOffset);
    sink.setTime(valuerow::tMaxDate, *reference + tMax, gmtOffset);
    sink.setText(valuerow::tMinSeconds, secondsText(tMin));
    sink.setText(valuerow::tMaxSeconds, secondsText(tMax));
    return true;
}

HighPrecisionTime editedSeconds(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, seconds);
    // std::from_chars accepts "inf" and "nan" as numbers, hence the separate test for a finite
    // value. "12,5" is refused because reading stops at the comma, whatever the locale.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(seconds)) {
        throw std::runtime_error(text + " not a number");
    }
    return HighPrecisionTime(seconds);
}

// The inverse of the sum in writeTimeWindow: subtracting the same reference gives back the offset,
// so the reference must not change between showing a date and reading it.
HighPrecisionTime
editedSecondsOfInstant(const HighPrecisionTime& instant,
                       const std::shared_ptr<const HighPrecisionTime>& reference) {
    return reference ? instant - *reference : instant;
}
