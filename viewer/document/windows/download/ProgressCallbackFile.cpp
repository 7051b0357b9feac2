/*
 * Looks up progress text ids in the language and passes the texts on to the bar.
 */
#include "viewer/document/windows/download/ProgressCallbackFile.h"

CDownloadSamrelPro::ProgressCallbackFile::ProgressCallbackFile(CTextProgressCtrl* progressCtrl,
                                                               AppLanguage language)
    : ProgressCallbackTextProgress(progressCtrl), m_texts(language) {}

void CDownloadSamrelPro::ProgressCallbackFile::SetBarText(unsigned int textId) {
    // Calls the base's overload for a text, which the class's using-declaration keeps visible
    // beside these overrides. An id without a text passes on an empty one.
    SetBarText(m_texts.text(textId));
}

void CDownloadSamrelPro::ProgressCallbackFile::SetBarText(unsigned int textId,
                                                          const std::string& first,
                                                          const std::string& second) {
    SetBarText(m_texts.text(textId, first, second));
}
