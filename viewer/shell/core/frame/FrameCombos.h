#pragma once

#include "commonkit/Language.h"

#include <string>
#include <vector>

class FrameState;

// The contents of one ribbon combo as plain data, for the window to show.
struct ComboItem {
    std::string text;
    int data = 0;

    bool operator==(const ComboItem&) const = default;
};

struct ComboModel {
    std::vector<ComboItem> items;
    int selected = -1; // index into items; -1 selects nothing

    bool operator==(const ComboModel&) const = default;
};

// The statistics that combine the stacks, in the order of their values.
ComboModel statisticsItems(AppLanguage language);
// The registered front detectors, each with its position in the registry as
// data; the standard mode offers only the two usual ones.
ComboModel frontDetectorItems(AppLanguage language, bool switchL);
// The registered drift extractors, likewise; the standard mode offers at most
// three.
ComboModel spExtractorItems(AppLanguage language, bool switchL);
// The stored configurations in listing order, the one named `nameInUse`
// selected (the last equal one; the first item when none is).
ComboModel configurationItems(const std::string& nameInUse);

// The time legend: seconds, or date and time when that mode is on.
ComboModel legendCombo(const FrameState& frame, AppLanguage language);
// The zoom: horizontal, or horizontal and vertical when both are on.
ComboModel zoomCombo(const FrameState& frame, AppLanguage language);
