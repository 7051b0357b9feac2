#pragma once

#include "hiveaccess/HiveAccess.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/viewer/ScriptedPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <gtest/gtest.h>
#include <string>

// An application over an empty preference store, and a prompt that records
// the messages.
class SettingsFixture : public testing::Test {
public:
    static constexpr int s_nothing_stored = -7;

protected:
    static inline const std::string s_restart_message = "Restart software for apply changement";

    // The stored language preference; s_nothing_stored when none is stored.
    static int storedLanguage() {
        return HiveAccess::getValue("language", HiveAccess::keyOmbrel2Preferences, s_nothing_stored,
                                    HKEY_CURRENT_USER);
    }

    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
    ApplicationState m_app;
    ScriptedPrompt m_prompt;
};
