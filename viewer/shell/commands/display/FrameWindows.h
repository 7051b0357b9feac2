#pragma once

#include "setupdialogs/configuration/ProcessOM.h"

#include <memory>
#include <optional>

class COmbrel2Doc;
class ProjectFile;

// The docking panes that the ribbon shows and hides: those of the active
// child frame and the frame's own log pane.
enum class FramePane {
    chargeabilityDecay,
    chargeabilityRising,
    stack,
    fft,
    chargeabilityWindowsDecay,
    chargeabilityWindowsRising,
    positions,
    map,
    values,
    activeOptions,
    log,
};

// The graphs whose image the Export menu saves.
enum class ChartImage { rawData, stack, chargeabilityDecay, chargeabilityRising, fft };

// The batch start-time corrections.
enum class BatchCorrection { gmtOffset, timeOffset };

// What the ribbon's commands ask of the main window and its child frames:
// panes, the child frame's selectors and position pane, the image exports and
// the modal dialogs. Whatever concerns a child frame acts on the active one
// and does nothing without one.
class FrameWindows {
public:
    virtual ~FrameWindows() = default;

    // The pane's visibility; none without an active child frame (the log
    // pane always exists).
    virtual std::optional<bool> isPaneVisible(FramePane pane) const = 0;
    virtual void showPane(FramePane pane, bool shown) = 0;

    // Whether the "I Wave" box of the data selector is ticked; none without
    // an active child frame.
    virtual std::optional<bool> isIWaveChecked() const = 0;
    // The data selector refills its V rows with nothing preselected and hands
    // the V channel it selects to the document, notifying its views. May
    // throw.
    virtual void refillVSelectors() = 0;
    // The data selector refills all its combos with nothing preselected.
    virtual void refillSelectionCombos() = 0;
    // The position pane shows the positions in the mode (0 UTM, 1 calculated
    // relative, 2 latitude and longitude, 3 relative) and rebuilds its list.
    virtual void showPositions(int posDisplay) = 0;
    // The map pane redraws itself.
    virtual void redrawMap() = 0;

    // The charting kit's export dialog over the graph.
    virtual void exportImage(ChartImage chart) = 0;
    // Whether the active child frame's pane of the chart shows a curve;
    // false without one.
    virtual bool showsCurve(ChartImage chart) const = 0;

    // The settings dialog.
    virtual void runSettingsDialog() = 0;
    // The filters dialog over the filters in use; the chosen filters, none
    // when cancelled.
    virtual std::optional<ProcessOM::FilterList>
    runFiltersDialog(const ProcessOM::FilterList& inUse) = 0;
    // The batch correction dialog over the project; true when it ended with
    // OK.
    virtual bool runBatchCorrection(BatchCorrection correction,
                                    std::shared_ptr<ProjectFile> project) = 0;
    // The positions dialog over the project; true when it was closed (its
    // Cancel). May throw.
    virtual bool runPositionsDialog(std::shared_ptr<ProjectFile> project) = 0;
    // The device download dialog; what it downloaded becomes the
    // application's downloaded data. True when that holds something to open
    // a document on; throws std::runtime_error "Plenar not downloaded" when
    // nothing was downloaded, and whatever reading the download throws.
    virtual bool runDeviceDownload() = 0;
    // A new document, made visible, that takes the downloaded data.
    virtual void openNewDocument() = 0;

    // Makes the child frame of the document the active one.
    virtual void activateDocument(COmbrel2Doc& document) = 0;
    // Closes the child frame of the document the way its close box does:
    // it saves its layout, asks the document (COmbrel2Doc::askSaveModified)
    // and, when the document may close, closes and destroys it.
    virtual void closeDocument(COmbrel2Doc& document) = 0;
};
