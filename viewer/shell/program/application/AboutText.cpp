/*
 * Registers the English text of the version entry while the program loads, then lets
 * aboutVersionLine look the entry up by its id and append the version numbers.
 */
#include "viewer/shell/program/application/AboutText.h"

#include "commonkit/StringEntry.h"
#include "commonkit/SystemUtilities.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

constexpr StringEntry s_aboutStrings[] = {
    {87, "IDS_VERSION", "Version", ""},
};

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_aboutStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace

std::string aboutVersionLine(AppLanguage language) {
    short major = 0, minor = 0, release = 0, build = 0;
    CommonKit::getVersion(major, minor, release, build);
    return viewerText(language, findStringEntry(s_aboutStrings, 87)) + " " + std::to_string(major) +
           "." + std::to_string(minor) + "." + std::to_string(release) + "." +
           std::to_string(build);
}
