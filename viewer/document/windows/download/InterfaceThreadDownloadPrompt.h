#pragma once

#include "viewer/document/windows/download/DownloadPrompt.h"

class InterfaceThreadHandOff;

// The prompt of a download that runs on a worker thread: every question goes
// to the interface thread through the hand-off and is answered there by the
// target prompt while the worker waits. Once the hand-off is closed, a
// question is answered as cancelled (Cancel) and a message is dropped; an
// exception of the target prompt is thrown again on the worker.
class InterfaceThreadDownloadPrompt : public DownloadPrompt {
public:
    // Both must outlive the object.
    InterfaceThreadDownloadPrompt(InterfaceThreadHandOff& handOff, DownloadPrompt& target);

    void showMessage(const std::string& text, MessageIcon icon) override;
    bool askOkCancel(const std::string& text, MessageIcon icon) override;

private:
    InterfaceThreadHandOff& m_handOff;
    DownloadPrompt& m_target;
};
