#pragma once

#include "commonkit/busydialog/ProgressBarState.h"
#include "commonkit/busydialog/QueuedRefresh.h"

#include <QProgressBar>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

// A progress bar that can draw its own text on the bar. Every operation below
// may be called from any thread: it changes the bar's state at once (the
// getters read it back at once) and brings the widget up to date later on
// the widget's thread, without waiting for it.
class CTextProgressCtrl : public QProgressBar {
public:
    // What the bar draws on itself.
    enum class ProgressStatus : std::uint8_t { Percentage = 0, WindowText = 1, Nothing = 2 };

    struct Range {
        int lower;
        int upper;
    };

    explicit CTextProgressCtrl(QWidget* parent = nullptr);

    void SetRange32(int lower, int upper);
    Range GetRange() const;
    // SetStep, SetPos and StepIt return the value held before the call.
    int SetStep(int step);
    int GetStep() const;
    int SetPos(int position);
    int GetPos() const;
    // Advances by the step; past either bound the position starts over from
    // the other.
    int StepIt();
    // In marquee mode the bar shows activity only; the range and position
    // stay as they were asked and come back when the mode ends.
    void SetMarquee(bool on);
    void SetShowStatus(ProgressStatus shown);
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    QString text() const override;

    // What the bar draws now (set by SetShowStatus).
    std::atomic<ProgressStatus> status{ProgressStatus::Percentage};
    // The marquee mode as its callers last asked for it; kept for them, the
    // bar itself follows SetMarquee.
    std::atomic<bool> marquee{false};

private:
    template <typename Change> auto changeState(Change change);
    ProgressBarState currentState() const;
    void showState();

    mutable std::mutex m_mutex;
    ProgressBarState m_state;
    bool m_drawsWindowText = false;
    QString m_drawnText;
    QueuedRefresh m_refresh;
};
