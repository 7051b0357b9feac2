#pragma once

#include "commonkit/Language.h"

#include <map>
#include <string>

// The texts of a meter download's progress text ids, in the language.
class DownloadProgressTexts {
public:
    explicit DownloadProgressTexts(AppLanguage language);

    // The id's text; empty for an id that has none.
    std::string text(unsigned int textId) const;
    // The id's text with its first two "{}" replaced by the two texts in
    // order; empty for an id that has none.
    std::string text(unsigned int textId, const std::string& first,
                     const std::string& second) const;

private:
    std::map<unsigned int, std::string> m_texts;
};
