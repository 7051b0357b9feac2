/*
 * Lets a test run the frame's commands by id, without a real main frame, and then look at what
 * they changed. run and update find the command in the list given to the constructor and pass it
 * the same frameContext, so state set by one call is seen by the next. The stored... readers look
 * at the preferences in the registry instead of the frame, which shows whether a command saved its
 * change.
 */
#pragma once

#include "hiveaccess/HiveAccess.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/commands/display/FrameCommand.h"
#include "viewer/shell/commands/display/tests/RecordingFrameWindows.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The main frame's commands over a document's test context (scripted
// prompt, recorded programs and hints, private preferences) with recorded
// windows.
class FrameCommandHarness {
public:
    FrameCommandHarness(TestDocumentContext& testContext, std::vector<FrameCommand> commandList)
        : context(testContext), commands(std::move(commandList)) {}

    // Runs the command's handler over the document (null for none).
    void run(unsigned int id, COmbrel2Doc* active) {
        const FrameCommand* command = findFrameCommand(commands, id);
        // A failed ASSERT leaves this function, not the test that called it; the test goes on with
        // its next line.
        ASSERT_NE(command, nullptr) << id;
        ASSERT_TRUE(command->run) << id;
        command->run(frameContext, active);
    }
    // Its update rule's answer; always enabled when it has none.
    std::optional<RibbonElementState> update(unsigned int id, COmbrel2Doc* active) {
        const FrameCommand* command = findFrameCommand(commands, id);
        // ASSERT works only in functions returning void, so an unknown id is reported here and the
        // null pointer is caught below.
        EXPECT_NE(command, nullptr) << id;
        if (!command || !command->update) {
            return RibbonElementState{true, false};
        }
        return command->update(frameContext, active);
    }

    // The stored bool of that name; none when it is not stored.
    static std::optional<bool> storedSwitch(const std::string& name) {
        // getValue returns the default for a missing value, so two reads with different defaults
        // tell missing from stored. A stored false reads false twice; a missing value reads true,
        // then false, and gives none.
        const std::string& key = HiveAccess::keyOmbrel2Preferences;
        const bool readTrue = HiveAccess::getValue(name, key, true, HKEY_CURRENT_USER);
        const bool readFalse = HiveAccess::getValue(name, key, false, HKEY_CURRENT_USER);
        if (readTrue != readFalse) {
            return std::nullopt;
        }
        return readTrue;
    }
    static std::optional<int> storedInt(const std::string& name) {
        const std::string& key = HiveAccess::keyOmbrel2Preferences;
        // The same double read: a stored -1 gives -1 both times and is returned, a missing value
        // gives -1 and -2.
        const int first = HiveAccess::getValue(name, key, -1, HKEY_CURRENT_USER);
        const int second = HiveAccess::getValue(name, key, -2, HKEY_CURRENT_USER);
        if (first != second) {
            return std::nullopt;
        }
        return first;
    }
    static std::optional<std::string> storedText(const std::string& name) {
        const std::string& key = HiveAccess::keyOmbrel2Preferences;
        const std::string first = HiveAccess::getValue(name, key, "<a>", HKEY_CURRENT_USER);
        const std::string second = HiveAccess::getValue(name, key, "<b>", HKEY_CURRENT_USER);
        if (first != second) {
            return std::nullopt;
        }
        return first;
    }

    // Held by reference, so it must outlive the harness. Members are initialised in the order they
    // are declared: configuration uses context, and frameContext uses context, configuration and
    // windows, so they have to stay above it.
    TestDocumentContext& context;
    RecordingFrameWindows windows;
    FrameConfiguration configuration{context.frame, AppLanguage::English, true, [] {}};
    FrameCommandContext frameContext{context.app,    context.frame,    configuration,
                                     context.prompt, context.programs, windows};
    std::vector<FrameCommand> commands;
};
