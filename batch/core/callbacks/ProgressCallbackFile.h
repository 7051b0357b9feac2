#pragma once

#include "commonkit/Language.h"
#include "commonkit/ProgressCallback.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>

// The run's progress and cancel object, handed to every stage of the
// processing. Each bar operation goes on to the bar that shows it (the
// "Files" bar of the run window); the progress text ids of the libraries
// become Duvid's own texts in the run's language, an id without text blanks
// the bar's text. The remaining-time estimate is told of every range change
// and of every step made outside marquee mode, with the bar's position and
// maximum after it.
//
// The cancel flag is the run's own, not the bar's: the run can then be
// cancelled whether or not a window shows it (the window's Cancel button
// and its closing call cancel()). Called from the worker and the pipeline
// threads at once; the bar must accept that too.
class ProgressCallbackFile : public ProgressCallback {
public:
    struct RemainingTime {
        std::function<void()> rangeChanged;
        std::function<void(int position, int maximum)> stepped;
    };

    ProgressCallbackFile(ProgressCallback& bar, AppLanguage language, RemainingTime remainingTime);

    bool IsCancelled() const override;
    // A minimum above the maximum shows the bar in marquee mode.
    void SetRange(int min, int max, int step) override;
    void SetPos(int position) override;
    // The text of the id, with "{}" fields replaced by the two texts.
    void SetBarText(unsigned int textId, const std::string& first,
                    const std::string& second) override;
    void SetBarText(unsigned int textId) override;
    void SetBarText(const std::string& text) override;
    void SetMarquee(bool on) override;
    void Step() override;
    int GetMax() const override;
    int GetMin() const override;
    int GetStep() const override;
    int GetPos() const override;
    std::string GetBarText() const override;

    bool isMarquee() const;
    // From any thread; IsCancelled answers true from then on.
    void cancel();

private:
    // The text of the id; empty for an id without text.
    std::string textOf(unsigned int textId) const;

    ProgressCallback& m_bar;
    std::map<unsigned int, std::string> m_texts;
    RemainingTime m_remainingTime;
    std::atomic<bool> m_marquee{false};
    std::atomic<bool> m_cancelled{false};
};
