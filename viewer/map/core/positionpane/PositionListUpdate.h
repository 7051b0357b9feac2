#pragma once

#include "commonkit/Language.h"
#include "viewer/map/core/positionpane/PositionModes.h"

class COmbrel2Doc;

// What a refresh of the position list does with its 16 value cells.
struct PositionListUpdate {
    enum class Action {
        keep,  // a mode beyond the last: the cells keep their texts
        clear, // no current channel, or the electrodes could not be read
        fill,  // the cells take `cells`
    };
    Action action = Action::clear;
    PositionCells cells;
};

// The refresh for the document's current channels in a mode. A failure to
// read them is logged and shown to the user through the document's prompt,
// and empties the cells.
PositionListUpdate positionListUpdate(const COmbrel2Doc& document, unsigned mode,
                                      AppLanguage language);
