#pragma once

#include "setupdialogs/widgets/progress/ProgressCallbackTextProgress.h"
#include "viewer/document/windows/download/CDownloadSamrelPro.h"
#include "viewer/document/windows/download/DownloadProgressTexts.h"

// The download's progress on the dialog's bar, its progress text ids shown
// in the language.
class CDownloadSamrelPro::ProgressCallbackFile : public ProgressCallbackTextProgress {
public:
    ProgressCallbackFile(CTextProgressCtrl* progressCtrl, AppLanguage language);

    using ProgressCallbackTextProgress::SetBarText;
    void SetBarText(unsigned int textId) override;
    void SetBarText(unsigned int textId, const std::string& first,
                    const std::string& second) override;

private:
    DownloadProgressTexts m_texts;
};
