/*
 * Connects the base class's download questions and notices to a prompt. The four callbacks given
 * at construction put each event into a text in the object's language; the two questions hand the
 * prompt's answer back to the base, the two notices return nothing. A std::exception ends here as
 * a log line and a message, while any other exception goes on to the caller.
 */
#include "viewer/document/windows/download/DownloadSamrelOrvex.h"

#include "journal/Journal.h"
#include "viewer/document/windows/download/DownloadMessages.h"
#include "viewer/document/windows/download/DownloadPrompt.h"

#include <exception>

// The base is built before m_prompt and m_language are set, so its constructor must not run these
// callbacks.
DownloadSamrelOrvex::DownloadSamrelOrvex(DownloadPrompt& prompt, AppLanguage language,
                                         LinkClock& clock)
    : SamrelOrvex_File([this](TPortVirt::TypePort portType) { return askConnect(portType); },
                       [this] { showPortInUse(); }, [this] { return askSelectDownload(); },
                       [this](int code, const std::string& text) { showDataError(code, text); },
                       TPortVirt::TypePort::usb, "", clock),
      m_prompt(prompt), m_language(language) {}

void DownloadSamrelOrvex::download(std::uint32_t first, std::uint32_t last,
                                   ProgressCallback& progress) {
    try {
        SamrelOrvex_File::download(first, last, progress, "");
    } catch (const std::exception& error) {
        // An exception that the prompt throws inside a callback can arrive here too.
        Journal::error() << "DownloadSamrelOrvex::download"
                         << " : " << error.what() << std::endl;
        m_prompt.showMessage(downloadFailureText(error.what()), MessageIcon::None);
    }
}

bool DownloadSamrelOrvex::askConnect(TPortVirt::TypePort portType) {
    return m_prompt.askOkCancel(connectDeviceText(m_language, portType), MessageIcon::Information);
}

void DownloadSamrelOrvex::showPortInUse() {
    m_prompt.showMessage(portInUseText(m_language), MessageIcon::None);
}

bool DownloadSamrelOrvex::askSelectDownload() {
    return m_prompt.askOkCancel(selectDownloadText(m_language), MessageIcon::Information);
}

void DownloadSamrelOrvex::showDataError(int code, const std::string& text) {
    m_prompt.showMessage(dataErrorText(m_language, code, text), MessageIcon::None);
}
