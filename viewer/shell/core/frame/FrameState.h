#pragma once

#include "setupdialogs/configuration/ProcessingSetup.h"

#include <string>
#include <utility>

// The viewer-wide display state of the main frame, without its window: the
// display switches stored in the preferences, the working modes of the
// ribbon's buttons, the path of the Duvid program and the processing
// configuration in use. The documents and panes read it directly.
//
// A switch or the position mode changed through setSwitch or setPosDisplay is
// written back to the preferences at once; the other members are plain data.
class FrameState {
public:
    // The defaults of a first start, with the given configuration in use;
    // reads and writes nothing.
    explicit FrameState(ProcessingSetup setupInUse) : setup(std::move(setupInUse)) {}

    // The state of a new run: the stored switches and the position mode
    // (missing ones keep the defaults below), the configuration named by
    // the stored "config" (ProcessingSetup falls back by itself when it
    // cannot be loaded) and the path of Duvid. Writes the built-in default
    // configurations that are not stored yet.
    static FrameState readFromPreferences();

    // Sets a switch; a stored one is also written to the preferences.
    void setSwitch(bool FrameState::*member, bool value);
    // Sets the position mode and writes it to the preferences.
    void setPosDisplay(int value);
    // Writes the name of the setup in use as the stored "config".
    void storeConfigurationChoice() const;
    // The stored "config", or the default configuration's name.
    static std::string storedConfigurationChoice();

    // Duvid beside the running program.
    static std::string defaultPathExeBatch();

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

private:
    struct FromPreferences {};
    explicit FrameState(FromPreferences);
    // Reads the stored switches and position mode into the members, then
    // builds the stored configuration: the preferences are read in this
    // order, before `setup` is constructed.
    ProcessingSetup readSwitchesThenSetup();
};
