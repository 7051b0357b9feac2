/*
 * Builds the paths of installed data files from the executable's folder, so the working directory
 * has no influence.
 */
#include "viewer/shell/core/startup/ProgramFiles.h"

#include "platform/os/UserFolders.h"

#include <string>

std::filesystem::path programFolder() {
    return os::executableFolder();
}

std::filesystem::path languageCatalogueFile(AppLanguage language) {
    const std::string library = app_language::getNameDLL(language, SoftwareZelvo::Ombrel2);
    if (library.empty()) {
        return {};
    }
    // Only the extension changes: a library named "texts.dll" would give "texts.json".
    return programFolder() / std::filesystem::path(library).replace_extension(".json");
}

std::filesystem::path iconFontFile() {
    return programFolder() / "fonts" / "MaterialSymbolsOutlined-Regular.ttf";
}
