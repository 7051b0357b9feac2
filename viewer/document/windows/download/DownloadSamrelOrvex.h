#pragma once

#include "commonkit/Language.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"

#include <cstdint>

class DownloadPrompt;
class ProgressCallback;

// A download from a Samrel Orvex meter over USB whose questions and notices
// go to the user through the prompt, in the language.
class DownloadSamrelOrvex : public SamrelOrvex_File {
public:
    // The prompt and the clock must outlive the object.
    DownloadSamrelOrvex(DownloadPrompt& prompt, AppLanguage language,
                        LinkClock& clock = LinkClock::steady());

    // Downloads the measures first to last. A failure is logged and shown to
    // the user, and ends the download normally.
    void download(std::uint32_t first, std::uint32_t last, ProgressCallback& progress);

private:
    bool askConnect(TPortVirt::TypePort portType);
    void showPortInUse();
    bool askSelectDownload();
    void showDataError(int code, const std::string& text);

    DownloadPrompt& m_prompt;
    AppLanguage m_language;
};
