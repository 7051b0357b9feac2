#pragma once

#include "setupdialogs/widgets/progress/ProgressCallbackTextProgress.h"

#include <string>

// The adapter of one text progress bar of the run window. The run hands its
// bars texts only: its ProgressCallbackFile turns the progress text ids into
// Duvid's texts before they reach the "Files" bar, and the "Total" bar gets
// no text at all. An id that still reaches a bar has no text here and
// blanks the bar's text, as an id without text does for the run.
class RunBarProgress : public ProgressCallbackTextProgress {
public:
    using ProgressCallbackTextProgress::ProgressCallbackTextProgress;
    using ProgressCallbackTextProgress::SetBarText;

    void SetBarText(unsigned int textId, const std::string& first,
                    const std::string& second) override;
    void SetBarText(unsigned int textId) override;
};
