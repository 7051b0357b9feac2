/*
 * Gathers from the document and the frame the values that the graph fill works on, and builds the
 * reader that fetches channels by id. takeIVGraphFillInput copies the selection, time window,
 * results and display switches into one IVGraphFillInput. Each result is reduced to a CurveResult,
 * and the window marks are then derived from the injection result or, failing that, from the
 * synchronised injection. Results and marks that throw std::exception while being read are logged
 * and become empty optionals, so the rest of the input is still delivered.
 */
#include "viewer/panes/core/graph/IVGraphFillInput.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <exception>
#include <string>

namespace {

constexpr const char* s_context = "COmbrel2View::fillIVGraphThread";

// A result without a stored channel on this side gets none as its id.
std::uint64_t idOf(const std::shared_ptr<ProjectBareIV_Channel>& channel) {
    return channel ? channel->getID() : IVGraphFillInput::none;
}

std::optional<CurveResult> projectResultOf(const COmbrel2Doc& document) {
    try {
        // The shared pointer is held while CurveResult::of copies, so the result stays alive until
        // the copy is done.
        const std::shared_ptr<ProjectInjectionResult> result = document.getCurrentProjectResult();
        if (!result) {
            return std::nullopt;
        }
        // The ids come from the stored result itself, not from the current selection, so the
        // result is tied to the channels it was stored with.
        return CurveResult::of(*result, idOf(result->getProjectVChan()),
                               idOf(result->getProjectIChan()));
    } catch (const std::exception& e) {
        Journal::error() << s_context << " : get project result : " << e.what() << std::endl;
        return std::nullopt;
    }
}

// This result is given the document's current channel ids, unlike the stored one above, which
// brings its own.
std::optional<CurveResult> injectionResultOf(const COmbrel2Doc& document) {
    if (!document.injectionResult) {
        return std::nullopt;
    }
    try {
        return CurveResult::of(*document.injectionResult, document.currentVChannel,
                               document.currentIChannel);
    } catch (const std::exception& e) {
        Journal::error() << s_context << " : get injection result : " << e.what() << std::endl;
        return std::nullopt;
    }
}

// The window marked on the current channel of one side: the result's, else
// the synchronised injection's.
template <class ResultSpan, class SyncSpan>
std::optional<TimeSpan> marksOf(const COmbrel2Doc& document,
                                const std::optional<CurveResult>& result, ResultSpan resultSpan,
                                SyncSpan syncSpan, const char* step) {
    // A result whose span is empty does not end the search: the synchronised injection is tried
    // next.
    if (result) {
        if (const std::optional<TimeSpan> span = resultSpan(*result)) {
            return span;
        }
    }
    if (!document.synchronizedInjection) {
        return std::nullopt;
    }
    try {
        // The start and stop times are read inside the try, so a failing getter costs only the
        // mark of this side. The step text tells in the log which side it was.
        return syncSpan(*document.synchronizedInjection);
    } catch (const std::exception& e) {
        Journal::error() << s_context << step << e.what() << std::endl;
        return std::nullopt;
    }
}

// The V span is a plain member and always yields a value here, so with a result present the
// synchronised injection is not consulted.
std::optional<TimeSpan> vMarksOf(const COmbrel2Doc& document,
                                 const std::optional<CurveResult>& result) {
    return marksOf(
        document, result, [](const CurveResult& r) { return std::optional<TimeSpan>(r.vSpan); },
        [](const IV_SynchronizedInjection& s) {
            return TimeSpan{s.getVStartTime(), s.getVStopTime()};
        },
        " : setMinMaxBarV : ");
}

std::optional<TimeSpan> iMarksOf(const COmbrel2Doc& document,
                                 const std::optional<CurveResult>& result) {
    return marksOf(
        document, result, [](const CurveResult& r) { return r.iSpan; },
        [](const IV_SynchronizedInjection& s) {
            return TimeSpan{s.getIStartTime(), s.getIStopTime()};
        },
        " setMinMaxBarI : ");
}

// Builds a new map whose shared pointers keep the channels alive, even if the document's selection
// changes afterwards. Its order by id fixes the curve indexes that the fill hands out.
IVGraphFillInput::Channels channelsOf(const COmbrel2Doc::ChannelMap& map) {
    return {map.begin(), map.end()};
}

// Copies the value behind the pointer, so the input shares no time object with the document; a
// null pointer becomes an empty optional.
std::optional<HighPrecisionTime> timeOf(std::shared_ptr<const HighPrecisionTime> time) {
    return time ? std::optional(*time) : std::nullopt;
}

// An exception here counts as a normal state and is not logged. The empty end time makes the fill
// finish as cancelled.
std::optional<HighPrecisionTime> endTimeOf(const COmbrel2Doc& document, bool onlyOverlap) {
    try {
        return timeOf(document.getEndTime(onlyOverlap));
    } catch (const std::exception&) {
        return std::nullopt; // no channel selected: no window
    }
}

} // namespace

IVGraphFillInput takeIVGraphFillInput(const COmbrel2Doc& document, const FrameState& frame,
                                      AppLanguage language) {
    IVGraphFillInput input;
    input.vChannels = channelsOf(document.getVChannels());
    input.iChannels = channelsOf(document.getIChannels());
    input.firstTime = timeOf(document.getFirstTime(frame.showOnlyOverlap));
    input.endTime = endTimeOf(document, frame.showOnlyOverlap);
    input.currentVChannel = document.currentVChannel;
    input.currentIChannel = document.currentIChannel;
    input.projectResult = projectResultOf(document);
    input.injectionResult = injectionResultOf(document);
    // The marks read input.injectionResult, so they must come after the line that sets it; before
    // it they would see no result and use the synchronised injection.
    input.vMarks = vMarksOf(document, input.injectionResult);
    input.iMarks = iMarksOf(document, input.injectionResult);
    input.displayGmtOffset = document.getDisplayGmtOffset();
    input.enabledDateTimeMode = frame.enabledDateTimeMode;
    input.showFilterData = frame.showFilterData;
    input.showFilterDataI = frame.showFilterDataI;
    input.smoothingFilters = frame.setup.getProcess().getFilters();
    input.language = language;
    return input;
}

IVChannelReader projectChannelReader(std::shared_ptr<ProjectFile> project) {
    if (!project) {
        // An empty function tests as false, which is how the fill recognises that there is no
        // project to read from.
        return {};
    }
    // The project is captured by value, so the reader shares its ownership and keeps it open to
    // reads for as long as any copy of the reader exists.
    return [project](std::uint64_t id) -> std::shared_ptr<const IV_Channel> {
        return project->getProjectChannel(id);
    };
}
