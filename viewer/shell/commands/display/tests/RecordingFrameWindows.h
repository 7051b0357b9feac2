/*
 * Stands in for the frame's windows: methods that act append a text to calls, and queries answer
 * from public fields that a test sets beforehand. showPane also updates the visibility that
 * isPaneVisible reads, so a command that toggles a pane sees its own effect. Dialogs return
 * scripted answers and keep what they were given for the test to inspect.
 */
#pragma once

#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameWindows.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The frame's windows for the tests: a child frame that is active or not,
// pane visibility, scripted dialog answers, and every call recorded as a
// short text ("showPane 3 1", "exportImage 1", ...).
class RecordingFrameWindows : public FrameWindows {
public:
    std::optional<bool> isPaneVisible(FramePane pane) const override {
        // The log pane has a state even without a child frame; the other panes then have none,
        // which is not the same as hidden.
        if (pane != FramePane::log && !childFrameActive) {
            return std::nullopt;
        }
        // A pane without an entry counts as hidden. find is needed because operator[] would insert
        // one and can't be used in a const method.
        const auto found = paneVisible.find(pane);
        return found != paneVisible.end() && found->second;
    }
    void showPane(FramePane pane, bool shown) override {
        record("showPane " + std::to_string(static_cast<int>(pane)) + " " + std::to_string(shown));
        paneVisible[pane] = shown;
    }
    std::optional<bool> isIWaveChecked() const override {
        return childFrameActive ? std::optional<bool>(iWaveChecked) : std::nullopt;
    }
    void refillVSelectors() override {
        // Recorded before the throw, so a failed refill still shows up in calls.
        record("refillVSelectors");
        if (!refillFailure.empty()) {
            throw std::runtime_error(refillFailure);
        }
    }
    void refillSelectionCombos() override { record("refillSelectionCombos"); }
    void showPositions(int posDisplay) override {
        record("showPositions " + std::to_string(posDisplay));
    }
    void redrawMap() override { record("redrawMap"); }
    void exportImage(ChartImage chart) override {
        record("exportImage " + std::to_string(static_cast<int>(chart)));
    }
    bool showsCurve(ChartImage chart) const override { return shownCurves.contains(chart); }
    void runSettingsDialog() override { record("runSettingsDialog"); }
    std::optional<ProcessOM::FilterList>
    runFiltersDialog(const ProcessOM::FilterList& inUse) override {
        record("runFiltersDialog");
        // A copy, so the test can check which filters the dialog started from after the command
        // has replaced them.
        filtersShown = inUse;
        return chosenFilters;
    }
    bool runBatchCorrection(BatchCorrection correction,
                            std::shared_ptr<ProjectFile> project) override {
        record("runBatchCorrection " + std::to_string(static_cast<int>(correction)));
        // Shares ownership: the project stays alive at least until the next dialog or the end of
        // these windows.
        dialogProject = std::move(project);
        return dialogAccepted;
    }
    bool runPositionsDialog(std::shared_ptr<ProjectFile> project) override {
        record("runPositionsDialog");
        dialogProject = std::move(project);
        // The call and the project are already noted when this throws.
        if (!dialogFailure.empty()) {
            throw std::runtime_error(dialogFailure);
        }
        return dialogAccepted;
    }
    bool runDeviceDownload() override {
        record("runDeviceDownload");
        return download();
    }
    void openNewDocument() override { record("openNewDocument"); }
    void activateDocument(COmbrel2Doc& document) override {
        record("activateDocument " + document.title);
    }
    // As the child frame's close box: it closes when the document may close.
    void closeDocument(COmbrel2Doc& document) override {
        // A refusal records nothing, so a missing "closeDocument" means that the document stayed
        // open. The title is read after OnCloseDocument, so the document must outlive that call.
        if (document.askSaveModified()) {
            document.OnCloseDocument();
            record("closeDocument " + document.title);
        }
    }

    bool childFrameActive = true;
    bool iWaveChecked = true;
    std::map<FramePane, bool> paneVisible;
    std::set<ChartImage> shownCurves;
    // Empty means that the refill succeeds; dialogFailure works the same way for the positions
    // dialog.
    std::string refillFailure;
    // None by default, as if the filters dialog had been left without a choice.
    std::optional<ProcessOM::FilterList> chosenFilters;
    ProcessOM::FilterList filtersShown;
    bool dialogAccepted = true;
    std::string dialogFailure;
    std::shared_ptr<ProjectFile> dialogProject;
    // Replace it to act out a download; the default reports false. It must hold a function, as
    // calling an empty one throws.
    std::function<bool()> download = [] { return false; };

    // In call order and never cleared here, so a test compares everything since its start unless
    // it clears the list itself.
    std::vector<std::string> calls;

private:
    void record(const std::string& call) { calls.push_back(call); }
};
