#pragma once

#include <cstdint>

// The hints that the document and the commands send to the views through
// HintSink::UpdateAllViews.
namespace ViewHint {

inline constexpr std::int64_t contentChanged = 0;          // the views rebuild everything
inline constexpr std::int64_t displayOptionsChanged = 325; // the wave graphs are refilled
inline constexpr std::int64_t documentClosing = 329;
inline constexpr std::int64_t timeWindowFromGraph = 340;
inline constexpr std::int64_t timeWindowReset = 341;
inline constexpr std::int64_t forceSynchroAutomatic = 342;
inline constexpr std::int64_t synchroChanged =
    343; // injection or result recomputed, loaded or dropped
inline constexpr std::int64_t timeWindowOnInjection = 344;
inline constexpr std::int64_t chargeabilityDisplayChanged = 346;
inline constexpr std::int64_t ipWindowingChanged = 347;
inline constexpr std::int64_t spOrFiltersChanged = 362;
inline constexpr std::int64_t caCbPositionsChanged = 377;
inline constexpr std::int64_t forcedSelectionReady = 380;
inline constexpr std::int64_t selectionChanged = 388;
inline constexpr std::int64_t projectSetUp = 409;
inline constexpr std::int64_t forceSynchroInteractive = 410;
inline constexpr std::int64_t splitListChanged = 418;
inline constexpr std::int64_t iWaveToggled = 378;      // the data selector's I Wave box
inline constexpr std::int64_t displayGmtChanged = 419; // times are shown at another offset
inline constexpr std::int64_t zoomOnTimeWindow = 32817;
inline constexpr std::int64_t ppsMarksToggled = 32821;
inline constexpr std::int64_t rejectStackModeEnded = 32862;

} // namespace ViewHint
