#include "batch/core/callbacks/ProgressCallbackFile.h"

#include "batch/core/callbacks/CallbackStrings.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "setupdialogs/names/FieldSubstitution.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"

#include <cstdint>
#include <utility>

namespace {

// The texts of the progress text ids; an id met twice keeps its first text.
std::map<unsigned int, std::string> progressTexts(AppLanguage language) {
    const std::pair<std::uint64_t, const StringEntry&> ids[] = {
        {IV_File_Reader::s_reading_file_page_text_id, callbackString(66)},
        {IV_SynchronizedInjection::s_prossessing_stacks_text_id, callbackString(68)},
        {IV_SynchronizedInjection::s_fitting_colecole_text_id, callbackString(69)},
        {ProjectProcessor::s_checking_overlap_text_id, callbackString(102)},
        {ProjectProcessor::s_processing_data_text_id, callbackString(103)},
    };
    std::map<unsigned int, std::string> texts;
    for (const auto& [id, entry] : ids) {
        texts.emplace(static_cast<unsigned int>(id), loadCallbackText(language, entry));
    }
    return texts;
}

} // namespace

ProgressCallbackFile::ProgressCallbackFile(ProgressCallback& bar, AppLanguage language,
                                           RemainingTime remainingTime)
    : m_bar(bar), m_texts(progressTexts(language)), m_remainingTime(std::move(remainingTime)) {}

bool ProgressCallbackFile::IsCancelled() const {
    return m_cancelled;
}

void ProgressCallbackFile::SetRange(int min, int max, int step) {
    m_bar.SetRange(min, max, step);
    m_marquee = max < min;
    m_remainingTime.rangeChanged();
}

void ProgressCallbackFile::SetPos(int position) {
    m_bar.SetPos(position);
}

void ProgressCallbackFile::SetBarText(unsigned int textId, const std::string& first,
                                      const std::string& second) {
    m_bar.SetBarText(substituteFields(textOf(textId), first, second));
}

void ProgressCallbackFile::SetBarText(unsigned int textId) {
    m_bar.SetBarText(textOf(textId));
}

void ProgressCallbackFile::SetBarText(const std::string& text) {
    m_bar.SetBarText(text);
}

void ProgressCallbackFile::SetMarquee(bool on) {
    m_bar.SetMarquee(on);
    m_marquee = on;
}

void ProgressCallbackFile::Step() {
    m_bar.Step();
    if (!isMarquee()) {
        m_remainingTime.stepped(m_bar.GetPos(), m_bar.GetMax());
    }
}

int ProgressCallbackFile::GetMax() const {
    return m_bar.GetMax();
}

int ProgressCallbackFile::GetMin() const {
    return m_bar.GetMin();
}

int ProgressCallbackFile::GetStep() const {
    return m_bar.GetStep();
}

int ProgressCallbackFile::GetPos() const {
    return m_bar.GetPos();
}

std::string ProgressCallbackFile::GetBarText() const {
    return m_bar.GetBarText();
}

bool ProgressCallbackFile::isMarquee() const {
    return m_marquee;
}

void ProgressCallbackFile::cancel() {
    m_cancelled = true;
}

std::string ProgressCallbackFile::textOf(unsigned int textId) const {
    const auto text = m_texts.find(textId);
    return text == m_texts.end() ? std::string() : text->second;
}
