#pragma once

#include "commonkit/Language.h"
#include "devicelink/LinkClock.h"
#include "commonkit/busydialog/InterfaceThreadHandOff.h"
#include "viewer/document/windows/download/InterfaceThreadDownloadPrompt.h"
#include "viewer/document/windows/download/MeasureRange.h"

#include <QDialog>
#include <exception>
#include <memory>
#include <thread>

class CTextProgressCtrl;
class DownloadSamrelOrvex;
class MeasureNumberField;
class QPushButton;
class SamrelOrvex_File;

// The dialog that downloads a range of measures (or the full-waveform data
// set the meter offers instead) from a Samrel Orvex meter over USB. The
// download runs on a worker thread of the dialog, with a progress bar; its
// questions and notices are shown on the interface thread while the worker
// waits for the answer. The worker ends the dialog with OK when the download
// has run, successfully or not; Cancel (also Escape and closing the window)
// asks the download to stop and ends the dialog with Cancel. A data set
// stopped that way is kept as far as it came, and the dialog tells the user
// that it is partial once the download has ended.
class CDownloadSamrelPro : public QDialog {
public:
    class ProgressCallbackFile;

    // The prompt answers on the interface thread; it and the clock, which
    // times the link's waits, must outlive the dialog.
    CDownloadSamrelPro(DownloadPrompt& prompt, AppLanguage language, QWidget* parent = nullptr,
                       LinkClock& clock = LinkClock::steady());
    // Asks a running download to stop and waits for the worker to end.
    ~CDownloadSamrelPro() override;

    // Runs the dialog modally and returns QDialog::Accepted when the download
    // ran, QDialog::Rejected when the user cancelled. Returns only once the
    // worker has ended, so that the download object may be read; an
    // exception that ended the worker, or that kept it from starting, is
    // thrown again here. A partial data set is then told through the prompt.
    int DoModal();

    // The last download; null when no download was started.
    SamrelOrvex_File* downloadObject() const;

    // The Download button: starts the download of the fields' range on the
    // worker thread; the button stays disabled.
    void startDownload();
    // Cancel: asks the download to stop, and ends the dialog with Cancel.
    void reject() override;

private:
    void downloadThread(MeasureRange range);
    void cancelDownload();
    void endWorker();
    void tellWhenPartial();

    DownloadPrompt& m_prompt;
    AppLanguage m_language;
    LinkClock& m_clock;
    InterfaceThreadHandOff m_handOff{*this};
    InterfaceThreadDownloadPrompt m_workerPrompt;
    MeasureNumberField* m_firstField;
    MeasureNumberField* m_lastField;
    CTextProgressCtrl* m_progressBar;
    QPushButton* m_downloadButton;
    std::unique_ptr<DownloadSamrelOrvex> m_download;
    std::unique_ptr<ProgressCallbackFile> m_progress;
    std::thread m_worker;
    std::exception_ptr m_failure;
};
