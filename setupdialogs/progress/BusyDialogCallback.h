#pragma once

#include "commonkit/ProgressCallback.h"

#include <cstdint>
#include <map>
#include <string>

class ProgressWindow;

// Reports progress on one bar of a progress window (not owned), and turns
// progress text ids into the texts that derived classes register in their
// constructors. Cancelling the window cancels every bar's adapter.
class BusyDialogCallback : public ProgressCallback {
public:
    BusyDialogCallback(ProgressWindow* busyDialog, unsigned int barIndex);
    ~BusyDialogCallback() override = 0;

    bool IsCancelled() const override;
    // A minimum above the maximum asks for marquee mode over the range put
    // back in ascending order; any other range ends marquee mode.
    void SetRange(int min, int max, int step) override;
    void SetPos(int position) override;
    // The registered text with its two "{}" fields filled with the two texts;
    // an id without a text empties the bar's text.
    void SetBarText(unsigned int textId, const std::string& first,
                    const std::string& second) override;
    // The registered text as it stands; an id without a text empties the
    // bar's text.
    void SetBarText(unsigned int textId) override;
    void SetBarText(const std::string& text) override;
    void SetMarquee(bool on) override;
    void Step() override;
    int GetMax() const override;
    int GetMin() const override;
    int GetStep() const override;
    int GetPos() const override;
    std::string GetBarText() const override;

private:
    const std::string* registeredText(unsigned int textId) const;

    ProgressWindow* busyDialog;
    unsigned int barIndex;

protected:
    // Filled by the derived constructors before the adapter is handed to any
    // producer, and only read afterwards.
    std::map<std::uint32_t, std::string> texts;
};
