#pragma once

#include "commonkit/ProgressWindow.h"
#include "commonkit/busydialog/CTextProgressCtrl.h"
#include "commonkit/busydialog/InterfaceThreadHandOff.h"
#include "commonkit/busydialog/QueuedRefresh.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

// A modal progress window: a text, bars numbered from 0 that each draw their
// own text, and a Cancel button. DoModal runs a function on a worker thread
// while the window is shown; the function reports through the operations
// below, which may all be called from its thread and never wait for the
// window's thread.
class CBusyDialog : public QDialog, public ProgressWindow {
public:
    CBusyDialog(const std::string& text, unsigned int barCount, const std::string& cancelText,
                QWidget* parent = nullptr);

    // Shows the window, runs the function on a worker thread and closes the
    // window when the function returns. Returns the code the function passed
    // to OnFinish; when it passed none, cancelledResult when the user
    // cancelled and doneResult otherwise. An exception that escapes the
    // function is thrown again here, once the worker has ended.
    int DoModal(std::function<void(CBusyDialog*)> work);

    void SetText(const std::string& text) override;
    // True once the user has pressed Cancel.
    bool IsCancelled() const override;
    // The function's report of its end: the result of DoModal. The window
    // closes when the function returns.
    void OnFinish(int code) override;

    // The bar operations; a bar index out of range throws std::out_of_range.
    void SetRange(unsigned int bar, int min, int max, int step) override;
    int SetPos(unsigned int bar, int position) override;
    int StepIt(unsigned int bar) override;
    void SetMarquee(unsigned int bar, bool on) override;
    void SetBarText(unsigned int bar, const std::string& text) override;
    std::string getBarText(unsigned int bar) const override;
    int getMax(unsigned int bar) const override;
    int getMin(unsigned int bar) const override;
    int getPos(unsigned int bar) const override;
    int getStep(unsigned int bar) const override;

    // While a function runs, closing the window (Escape, the title bar)
    // cancels it instead.
    void reject() override;

    // The function's questions to the user (message boxes, file dialogs) go
    // through here to the window's thread. Cancel and the end of the window
    // answer those that have not started as cancelled, so the window never
    // waits for a function that waits for it.
    InterfaceThreadHandOff& handOff() { return m_handOff; }

private:
    CTextProgressCtrl& bar(unsigned int index) const;
    void cancelRun();
    void endRun();
    void showText();

    std::vector<CTextProgressCtrl*> m_bars;
    QLabel* m_label;
    QPushButton* m_cancelButton;
    std::atomic<bool> m_cancelled{false};
    std::optional<int> m_finishCode; // written by the worker, read once it has ended
    bool m_running = false;
    mutable std::mutex m_textMutex;
    std::string m_text;
    QueuedRefresh m_textRefresh;
    InterfaceThreadHandOff m_handOff{*this};
};
