/*
 * Keeps the built-in English texts of a meter download, registers them at start-up and looks them
 * up by id. Most functions pass the entry found to viewerText together with the language.
 */
#include "viewer/document/windows/download/DownloadMessages.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

// The ids are repeated as plain numbers in the lookups below, so both must change together.
constexpr StringEntry s_downloadStrings[] = {
    {263, "IDS_MESSAGE_CONNECT_DEVICE_USB",
     "Connect USB link between computer and SAMREL/VELST,\nthen press < OK > button", ""},
    {264, "IDS_MESSAGE_CONNECT_DEVICE_WIFI",
     "Connect Vantrel on SAMREL/VELST,\nthen press < OK > button", ""},
    {265, "IDS_MESSAGE_SELECT_DOWNLOAD", "Select <Data download> and click <OK Button>", ""},
    {266, "IDS_ANOTHER_SOFT_USE_COM",
     "Another software is using the communication port, close it and try again", ""},
    {268, "IDS_ERROR_ON_DATA", "Error on data", ""},
    {269, "IDS_DOWNLOAD_PARTIAL",
     "The download was stopped before its end: the downloaded data are partial", ""},
};
// A duplicate id stops the build.
static_assert(hasUniqueIds(s_downloadStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_downloadStrings);
    }
};
// Constructing this object is what registers the table, during static initialisation.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

// Every port type other than wifi gets the USB text.
std::string connectDeviceText(AppLanguage language, TPortVirt::TypePort portType) {
    return portType == TPortVirt::TypePort::wifi
               ? viewerText(language, findStringEntry(s_downloadStrings, 264))
               : viewerText(language, findStringEntry(s_downloadStrings, 263));
}

std::string portInUseText(AppLanguage language) {
    return viewerText(language, findStringEntry(s_downloadStrings, 266));
}

std::string selectDownloadText(AppLanguage language) {
    return viewerText(language, findStringEntry(s_downloadStrings, 265));
}

std::string partialDownloadText(AppLanguage language) {
    return viewerText(language, findStringEntry(s_downloadStrings, 269));
}

// Code 12 with the text "timeout" ends in " : 12 : timeout"; with an empty text it ends in " :
// 12", without a trailing separator.
std::string dataErrorText(AppLanguage language, int code, const std::string& text) {
    std::string message = viewerText(language, findStringEntry(s_downloadStrings, 268)) + " : " +
                          std::to_string(code);
    if (!text.empty()) {
        message += " : " + text;
    }
    return message;
}

// Takes no language: the prefix is English throughout.
std::string downloadFailureText(const std::string& message) {
    return "Error while downloading data : " + message;
}
