/*
 * A progress bar whose setters and getters work on a mutex-guarded state instead of on the widget,
 * which lets a worker thread use them. Each setter goes through changeState, which requests a
 * refresh, and showState later copies the state into the Qt widget. Getters answer from the state,
 * so they may be ahead of what is drawn.
 */
#include "commonkit/busydialog/CTextProgressCtrl.h"

#include <utility>

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent)
    : QProgressBar(parent), m_refresh(this, [this] { showState(); }) {
    showState();
}

// Applies the change and asks for a refresh of the widget. The refresh reads
// the state under the same lock, so it cannot miss the change.
template <typename Change> auto CTextProgressCtrl::changeState(Change change) {
    std::lock_guard lock(m_mutex);
    // The request comes before the change, but the lock is held until the change is done, so a
    // refresh starting at once waits in currentState and then sees the new values.
    m_refresh.request();
    return change(m_state);
}

ProgressBarState CTextProgressCtrl::currentState() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

void CTextProgressCtrl::SetRange32(int lower, int upper) {
    changeState([&](ProgressBarState& state) { state.setRange(lower, upper); });
}

CTextProgressCtrl::Range CTextProgressCtrl::GetRange() const {
    const ProgressBarState state = currentState();
    return {state.lower, state.upper};
}

int CTextProgressCtrl::SetStep(int step) {
    // std::exchange stores the new step and returns the previous one.
    return changeState([&](ProgressBarState& state) { return std::exchange(state.step, step); });
}

int CTextProgressCtrl::GetStep() const {
    return currentState().step;
}

int CTextProgressCtrl::SetPos(int position) {
    return changeState([&](ProgressBarState& state) { return state.setPosition(position); });
}

int CTextProgressCtrl::GetPos() const {
    return currentState().position;
}

int CTextProgressCtrl::StepIt() {
    return changeState([](ProgressBarState& state) { return state.stepIt(); });
}

void CTextProgressCtrl::SetMarquee(bool on) {
    changeState([&](ProgressBarState& state) { state.marquee = on; });
}

void CTextProgressCtrl::SetShowStatus(ProgressStatus shown) {
    changeState([&](ProgressBarState&) { status = shown; });
}

void CTextProgressCtrl::SetWindowText(const std::string& text) {
    changeState([&](ProgressBarState& state) { state.text = text; });
}

std::string CTextProgressCtrl::GetWindowText() const {
    return currentState().text;
}

// Qt asks for this text while painting, so it is served from the copy made by showState and needs
// no lock.
QString CTextProgressCtrl::text() const {
    return m_drawsWindowText ? m_drawnText : QProgressBar::text();
}

void CTextProgressCtrl::showState() {
    // One copy is used throughout, so range, position and text belong to the same moment even if
    // the worker goes on changing them.
    const ProgressBarState state = currentState();
    const ProgressStatus shown = status;
    if (state.marquee) {
        // Qt's busy indicator is the empty range.
        setRange(0, 0);
    } else if (state.upper <= state.lower) {
        // Qt would take an empty range for marquee mode: an empty bar instead.
        setRange(0, 1);
        setValue(0);
    } else {
        // The range has to be set first, because QProgressBar ignores a value outside its current
        // range: coming from 0 to 1, a position of 40 would be lost.
        setRange(state.lower, state.upper);
        setValue(state.position);
    }
    m_drawsWindowText = shown == ProgressStatus::WindowText;
    m_drawnText = QString::fromStdString(state.text);
    setTextVisible(shown != ProgressStatus::Nothing);
    // Asks for a repaint explicitly, since a new text alone changes neither range nor value.
    update();
}
