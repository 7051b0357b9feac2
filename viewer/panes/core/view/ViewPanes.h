#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class InjectionData;

// The child frame of a document view with its panes, as the view refreshes
// and reads them: the value pane, the two chargeability-window lists, the
// spectrum and stack charts, the two chargeability charts, the position
// pane, the map pane, the active-options pane and the data selector. Each
// call may throw; the view decides what an exception stops.
class ViewPanes {
public:
    virtual ~ViewPanes() = default;

    // The refreshes, in the order the view runs them.
    virtual void updateValues() = 0;
    virtual void updateMViews() = 0;
    virtual void updateSpectrum() = 0;
    virtual void updateStack() = 0;
    virtual void updateChargeabilityViews() = 0;
    virtual void setPosDisplay(int mode) = 0;
    // The map of the selected electrodes, without those at infinity.
    virtual void updateMap() = 0;
    virtual void updateActiveOptions() = 0;

    // The emptying, in the order the view runs it.
    virtual void clearValues() = 0;
    virtual void clearMViews() = 0;
    virtual void clearSpectrum() = 0;
    virtual void clearStack() = 0;
    virtual void clearChargeabilityViews() = 0;
    virtual void clearPositions() = 0;
    virtual void clearActiveOptions() = 0;

    // The stack and both chargeability charts take the error-graph switch,
    // with the legends it governs.
    virtual void setErrorGraph(bool on) = 0;

    // The value pane's inputs of the next computation.
    virtual void setCurrentEditable(bool editable) = 0;
    // The injected current's text, when the user edited it.
    virtual std::optional<std::string> editedCurrent() const = 0;
    virtual void clearCurrentEdited() = 0;
    // The injection built from the edited injection time and type, their
    // edited marks cleared; null when neither was edited.
    virtual std::unique_ptr<InjectionData> takeEditedInjection() = 0;
    // Whether T min or T max was edited in the rows of the time mode.
    virtual bool timeWindowEdited(bool dateTimeMode) const = 0;
    // T min (min true) or T max in seconds from the first time; throws when
    // the row holds no time.
    virtual HighPrecisionTime getEditedTime(bool min) const = 0;

    // The document's time window becomes this one and the value pane shows
    // it.
    virtual void setTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) = 0;

    // The data selector.
    virtual void fillComboBox(std::uint64_t iDevice, std::uint64_t vDevice, std::uint64_t iStart,
                              std::uint64_t vStart, std::uint64_t iChannel, std::uint64_t vChannel,
                              std::uint64_t result) = 0;
    // The V rows refilled with nothing to select, the change notified.
    virtual void refillVRows() = 0;
    virtual void fillResultComboBox(std::uint64_t result) = 0;
    // Empties every list of the selector.
    virtual void emptySelector() = 0;

    // The arrangement the child frames saved is applied again.
    virtual void restoreLayout() = 0;
};
