#pragma once

#include "viewer/panes/windows/charts/FFTView.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

// Lets the window's thread take the spectrum the pane asked for; false when
// it does not come (a hang guard, not a measure).
inline bool awaitSpectrum(const FFTView& pane) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (pane.isSpectrumPending()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Asks the pane for the spectrum of the current V channel and waits for it.
inline bool drawSpectrum(FFTView& pane) {
    pane.updateGraph();
    return awaitSpectrum(pane);
}
