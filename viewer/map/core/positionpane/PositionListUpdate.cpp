/*
 * Turns the document's state and a mode into one instruction for the position list: keep, clear or
 * fill. readUpdate takes the electrodes first and formats them second, and positionListUpdate
 * wraps it to turn exceptions into a clear.
 */
#include "viewer/map/core/positionpane/PositionListUpdate.h"

#include "journal/Journal.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/map/core/positionpane/PositionElectrodes.h"
#include "viewer/map/core/positionpane/PositionTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <exception>
#include <utility>

namespace {

constexpr const char* s_context = "PositionView::updateList";

// An update of that action; its cells are filled only by `fill`. (Built
// member by member: clang 14 crashes on braced initialisation of the nested
// string arrays.)
PositionListUpdate update(PositionListUpdate::Action action, PositionCells cells = PositionCells()) {
    PositionListUpdate result;
    result.action = action;
    result.cells = std::move(cells);
    return result;
}

// The electrodes are checked before the mode, so a document without a current channel gives clear
// even for mode 4, where one with a channel gives keep.
PositionListUpdate readUpdate(const COmbrel2Doc& document, unsigned mode) {
    const std::optional<PositionElectrodes> electrodes = positionElectrodes(document);
    if (!electrodes) {
        return update(PositionListUpdate::Action::clear);
    }
    // Not const, so that the strings can be moved into the result below.
    std::optional<PositionCells> cells = positionCells(*electrodes, mode);
    if (!cells) {
        return update(PositionListUpdate::Action::keep);
    }
    return update(PositionListUpdate::Action::fill, std::move(*cells));
}

} // namespace

PositionListUpdate positionListUpdate(const COmbrel2Doc& document, unsigned mode,
                                      AppLanguage language) {
    // Only exceptions derived from std::exception are handled here; others reach the caller.
    try {
        return readUpdate(document, mode);
    } catch (const std::exception& error) {
        Journal::error() << s_context << " : " << error.what() << std::endl;
        document.context().prompt.showMessage(positionText<249>(language) + " : " + error.what() +
                                                  " (" + s_context + ")",
                                              MessageIcon::None);
        return update(PositionListUpdate::Action::clear);
    }
}
