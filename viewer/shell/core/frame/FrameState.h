#pragma once

#include "setupdialogs/configuration/ProcessingSetup.h"

#include <string>
#include <utility>

// The viewer-wide display state of the main frame, without its window: the
// display switches stored in the preferences, the working modes of the
// ribbon's buttons, the path of the Duvid program and the processing
// configuration in use. The documents and panes read it directly.
class FrameState {
public:
    // The defaults of a first start, with the given configuration in use.
    explicit FrameState(ProcessingSetup setupInUse) : setup(std::move(setupInUse)) {}

    std::string pathExeBatch;

    bool showLog = true;
    bool showOnlyVMatchI = false;
    bool autoSynchro = false;
    bool zoomAuto = false;
    bool errorGraph = false;
    bool showPPS = true;
    bool showSP = true;
    bool showFitColeCole = false;
    bool showOnlyOverlap = true;
    bool enabledDateTimeMode = false;
    bool showFilterData = false;
    bool showFilterDataI = false;
    bool rejectStackMode = false;
    bool verticalZoom = false;
    bool horizontalZoom = true;
    bool splitStartIMode = false;
    bool splitStartVMode = false;
    bool antiSpikes = false;

    // 0 UTM, 1 calculated relative positions, 2 latitude and longitude,
    // 3 relative positions.
    int posDisplay = 0;

    ProcessingSetup setup;
};
