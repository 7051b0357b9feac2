/*
 * The stage only moves forward, and a close asked for during the run stays pending until
 * runEnded() reports it.
 */
#include "batch/windows/runwindow/RunWindowClosing.h"

bool RunWindowClosing::runStarting() {
    if (m_stage != Stage::NotStarted)
        return false;
    m_stage = Stage::Running;
    return true;
}

RunWindowClosing::Answer RunWindowClosing::closeAsked() {
    if (m_stage != Stage::Running)
        return Answer::Close;
    // Tested before the flags are set, so a repeated request cannot start a second cancel.
    if (m_cancelling)
        return Answer::KeepWaiting;
    m_cancelling = true;
    m_closePending = true;
    return Answer::StartCancelling;
}

bool RunWindowClosing::runEnded() {
    m_stage = Stage::Ended;
    return m_closePending;
}
