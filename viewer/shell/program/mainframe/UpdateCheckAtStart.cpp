/*
 * Runs the update check with texts in the given language, or returns at once when no server is
 * set.
 */
#include "viewer/shell/program/mainframe/UpdateCheckAtStart.h"

#include "commonkit/UpdateCheck.h"
#include "viewer/shell/program/mainframe/MainFrameTexts.h"

void checkForUpdateAtStart(AppLanguage language) {
    if (CommonKit::getUpdateServer().empty()) {
        return;
    }
    try {
        // Needed as an argument of the call; its value is not used afterwards.
        bool launched = false;
        CommonKit::checkUpdateSoft(SoftwareZelvo::Ombrel2, launched, mainFrameText<84>(language),
                                   mainFrameText<85>(language));
    } catch (...) {
        // A failed check never stops the start.
    }
}
