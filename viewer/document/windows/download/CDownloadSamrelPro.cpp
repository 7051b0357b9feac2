/*
 * Runs a meter download on a worker thread while a modal dialog stays responsive. startDownload
 * creates the download and its progress callback and starts the worker, which stores any exception
 * in m_failure and queues the end of the dialog. DoModal joins the worker before it reads
 * m_failure or the download, and the join is what makes those reads valid without a lock.
 */
#include "viewer/document/windows/download/CDownloadSamrelPro.h"

#include "commonkit/busydialog/CTextProgressCtrl.h"
#include "viewer/document/windows/download/DownloadMessages.h"
#include "viewer/document/windows/download/DownloadSamrelOrvex.h"
#include "viewer/document/windows/download/MeasureNumberField.h"
#include "viewer/document/windows/download/ProgressCallbackFile.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int s_field_width = 120;
constexpr int s_bar_width = 330;

} // namespace

// m_workerPrompt is built on m_handOff, which must stay declared before it. The widgets are
// created without a parent and pass to the dialog through the layouts.
CDownloadSamrelPro::CDownloadSamrelPro(DownloadPrompt& prompt, AppLanguage language,
                                       QWidget* parent, LinkClock& clock)
    : QDialog(parent), m_prompt(prompt), m_language(language), m_clock(clock),
      m_workerPrompt(m_handOff, prompt),
      m_firstField(new MeasureNumberField(MeasureNumberField::Input::AnyText)),
      m_lastField(new MeasureNumberField(MeasureNumberField::Input::DigitsOnly)),
      m_progressBar(new CTextProgressCtrl), m_downloadButton(new QPushButton("Download")) {
    setWindowTitle("Samrel Pro / Velst Pro data download");
    m_firstField->setObjectName("first");
    m_lastField->setObjectName("last");
    m_firstField->setMinimumWidth(s_field_width);
    m_lastField->setMinimumWidth(s_field_width);
    m_lastField->setFieldText(std::to_string(s_default_last_measure));
    m_progressBar->setObjectName("progress");
    m_progressBar->setMinimumWidth(s_bar_width);
    m_progressBar->SetShowStatus(CTextProgressCtrl::ProgressStatus::WindowText);
    m_progressBar->SetWindowText("Total");
    m_downloadButton->setObjectName("download");
    m_downloadButton->setDefault(true);
    auto* cancelButton = new QPushButton("Cancel");
    cancelButton->setObjectName("cancel");
    connect(m_downloadButton, &QPushButton::clicked, this, &CDownloadSamrelPro::startDownload);
    connect(cancelButton, &QPushButton::clicked, this, &CDownloadSamrelPro::reject);

    auto* range = new QGroupBox("Data to download");
    auto* fields = new QFormLayout(range);
    fields->addRow("First #:", m_firstField);
    fields->addRow("Last #:", m_lastField);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_downloadButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(range);
    layout->addWidget(m_progressBar);
    layout->addLayout(buttons);
    // Comes last because the size hint depends on the filled layout.
    setFixedSize(sizeHint());
}

CDownloadSamrelPro::~CDownloadSamrelPro() {
    endWorker();
}

// exec() can return while the worker is still stopping after Cancel, so the result is kept and the
// worker joined first.
int CDownloadSamrelPro::DoModal() {
    const int result = exec();
    endWorker();
    if (m_failure) {
        // The exchange empties m_failure, so the same exception is not thrown by a later call. The
        // partial notice is skipped in this case.
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
    tellWhenPartial();
    return result;
}

SamrelOrvex_File* CDownloadSamrelPro::downloadObject() const {
    return m_download.get();
}

// The worker reads nothing of the widgets: the range is taken here, and the
// progress callback exists before the worker does, so that Cancel always
// reaches it.
void CDownloadSamrelPro::startDownload() {
    // Keeps the button from starting a second download: assigning to m_worker while it is joinable
    // would terminate the program.
    m_downloadButton->setEnabled(false);
    try {
        m_download = std::make_unique<DownloadSamrelOrvex>(m_workerPrompt, m_language, m_clock);
        m_progress = std::make_unique<ProgressCallbackFile>(m_progressBar, m_language);
        // The range is worked out before the thread exists, so an exception from it is handled
        // below with no worker running.
        m_worker = std::thread(&CDownloadSamrelPro::downloadThread, this,
                               measureRange(m_firstField->fieldText(), m_lastField->fieldText()));
    } catch (...) {
        m_failure = std::current_exception();
        reject();
    }
}

// Asks the worker to stop but does not wait for it; the join is left to DoModal or the destructor.
void CDownloadSamrelPro::reject() {
    cancelDownload();
    QDialog::reject();
}

void CDownloadSamrelPro::downloadThread(MeasureRange range) {
    try {
        m_download->download(range.first, range.last, *m_progress);
    } catch (...) {
        // An exception must not leave the thread function, as that would terminate the program.
        m_failure = std::current_exception();
    }
    // Queued: the dialog ends on its own thread, unless it has ended already.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // After Cancel the dialog is hidden, and accept() would turn its Rejected result into
            // Accepted.
            if (isVisible()) {
                accept();
            }
        },
        Qt::QueuedConnection);
}

// Questions not yet shown are answered as cancelled from here on, so the
// worker never waits for a dialog that has ended.
void CDownloadSamrelPro::cancelDownload() {
    // No callback exists before the first download. The second check lets reject, DoModal and the
    // destructor all come through here while cancelling once.
    if (m_progress && !m_progress->IsCancelled()) {
        m_progress->cancel();
    }
    m_handOff.close();
}

void CDownloadSamrelPro::tellWhenPartial() {
    if (m_download && m_download->isPartial()) {
        m_prompt.showMessage(partialDownloadText(m_language), MessageIcon::Warning);
    }
}

// Cancelling precedes the join, because a worker waiting for an answer from this thread would
// otherwise block it for good. A worker never started or already joined is skipped.
void CDownloadSamrelPro::endWorker() {
    cancelDownload();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}
