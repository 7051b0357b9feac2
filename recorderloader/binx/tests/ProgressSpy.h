/*
 * Keeps a text log of progress calls, so that a test can compare the whole sequence with an
 * expected list.
 */
#pragma once

#include "commonkit/ProgressCallback.h"

#include <string>
#include <vector>

// Records the progress calls it receives, in order, as "SetRange 10000 0 1",
// "SetPos 0", "Step" and the like; never cancels.
class ProgressSpy : public ProgressCallback {
public:
    bool IsCancelled() const override { return false; }
    void SetRange(int min, int max, int step) override {
        calls.push_back("SetRange " + std::to_string(min) + " " + std::to_string(max) + " " +
                        std::to_string(step));
    }
    void SetPos(int position) override { calls.push_back("SetPos " + std::to_string(position)); }
    // Of the three arguments only the id is kept; id 7 gives "SetBarText 7 with texts", which sets
    // it apart from the overload with the id alone.
    void SetBarText(unsigned int textId, const std::string&, const std::string&) override {
        calls.push_back("SetBarText " + std::to_string(textId) + " with texts");
    }
    void SetBarText(unsigned int textId) override {
        calls.push_back("SetBarText " + std::to_string(textId));
    }
    // The text "7" is logged exactly like the id 7.
    void SetBarText(const std::string& text) override { calls.push_back("SetBarText " + text); }
    void SetMarquee(bool on) override { calls.push_back(on ? "SetMarquee on" : "SetMarquee off"); }
    void Step() override { calls.push_back("Step"); }
    // Stays 0 even after SetRange(0, 10000, 1), as do the other number getters.
    int GetMax() const override { return 0; }
    int GetMin() const override { return 0; }
    int GetStep() const override { return 0; }
    int GetPos() const override { return 0; }
    std::string GetBarText() const override { return {}; }

    std::vector<std::string> calls;
};
