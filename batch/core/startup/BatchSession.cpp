/*
 * Start-up settles the language first, then parses the command line and copies the advanced
 * options and the Dornel id into the session's own fields.
 */
#include "batch/core/startup/BatchSession.h"

#include "hiveaccess/HiveAccess.h"

BatchSession startBatchSession(const std::vector<std::string>& arguments) {
    BatchSession session;
    setLanguage(session,
                HiveAccess::getValue("language", HiveAccess::keyOmbrel2Preferences,
                                     static_cast<int>(AppLanguage::English), HKEY_CURRENT_USER));
    session.commandLine.parse(arguments);
    session.advancedOptions = session.commandLine.m_advancedOptions;
    session.dornelProcessId = session.commandLine.m_dornelProcessId;
    return session;
}

void setLanguage(BatchSession& session, int language) {
    // A new session is already English, so start-up with a missing or English preference returns
    // here and writes nothing.
    if (language == static_cast<int>(session.language)) {
        return;
    }
    session.language = static_cast<AppLanguage>(language);
    HiveAccess::setValue(language, "language", HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
}
