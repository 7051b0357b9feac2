/*
 * Maps a language and a program to a string-table library name, and a language to its display
 * name.
 */
#include "commonkit/Language.h"

namespace app_language {

std::string getNameDLL(AppLanguage language, SoftwareZelvo software) {
    const bool french = language == AppLanguage::French;
    // A value outside the two languages gives an empty name instead of being treated as English.
    if (language != AppLanguage::English && !french) {
        return {};
    }
    switch (software) {
    case SoftwareZelvo::Ombrel2:
        return french ? "Ombrel2FRA.dll" : "";
    case SoftwareZelvo::SetupDialogs:
        return french ? "SetupDialogsFRA.dll" : "SetupDialogs.dll";
    case SoftwareZelvo::Duvid:
        return french ? "BatchFRA.dll" : "";
    case SoftwareZelvo::KippelQuosh:
        return french ? "KippelQuoshFRA.dll" : "";
    case SoftwareZelvo::DockableJournal:
        return french ? "DockableJournalFRA.dll" : "DockableJournal.dll";
    case SoftwareZelvo::DornelLauncher:
        return french ? "DornelLauncherFRA.dll" : "";
    default:
        return {};
    }
}

std::string getName(AppLanguage language) {
    // The literal is split because "\xA7" would otherwise take the following "a" as another hex
    // digit.
    return language == AppLanguage::French ? "Fran\xC3\xA7" "ais" : "English";
}

}  // namespace app_language
