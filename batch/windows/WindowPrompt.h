#pragma once

#include "batch/core/UserPrompt.h"
#include "commonkit/busydialog/InterfaceThreadHandOff.h"

class QWidget;

// Answers the core's questions with message boxes and file dialogs over a
// window, always on the window's thread: a question asked by a worker is
// handed to that thread and the worker waits. Once closed (the window is
// closing), every question that has not started is answered as cancelled:
// No, and no file.
class WindowPrompt : public UserPrompt {
public:
    explicit WindowPrompt(QWidget& window);

    bool askYesNo(const std::string& text) override;
    void showMessage(const std::string& text) override;
    // The dialog offers the choice's filter and every file (a program on
    // this system has no extension of its own).
    std::string chooseExistingFile(const FileChoice& choice) override;

    void close() { m_handOff.close(); }

private:
    QWidget& m_window;
    InterfaceThreadHandOff m_handOff;
};
