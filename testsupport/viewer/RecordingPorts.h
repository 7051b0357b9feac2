/*
 * Stands in for the viewer's hint and external-program ports in tests. Each call is stored in
 * order and nothing is started, opened or sent; a test sets the results beforehand and reads the
 * lists afterwards.
 */
#pragma once

#include "viewer/shell/core/ports/ExternalPrograms.h"
#include "viewer/shell/core/ports/HintSink.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Keeps every hint sent to the views, in order.
class HintRecorder : public HintSink {
public:
    void UpdateAllViews(std::int64_t hint) override { hints.push_back(hint); }

    std::vector<std::int64_t> hints;
};

// Records the programs started, the files opened and the messages sent,
// answering with the given results.
class ExternalProgramsRecorder : public ExternalPrograms {
public:
    struct Launch {
        std::filesystem::path program;
        std::vector<std::string> arguments;
    };
    struct Message {
        std::int64_t processId;
        std::string windowClass;
        std::string text;
    };

    bool launch(const std::filesystem::path& program,
                const std::vector<std::string>& arguments) override {
        // Stored whatever the result, so a launch that is told to fail still appears in the list.
        launches.push_back({program, arguments});
        return launchResult;
    }
    bool openWithDesktop(const std::filesystem::path& file) override {
        openedFiles.push_back(file);
        return openResult;
    }
    bool sendToProcess(std::int64_t processId, const std::string& windowClass,
                       const std::string& text) override {
        messages.push_back({processId, windowClass, text});
        return sendResult;
    }

    // Every call succeeds unless the test sets its flag to false; the flag then holds for all
    // later calls of that kind.
    bool launchResult = true, openResult = true, sendResult = true;
    std::vector<Launch> launches;
    std::vector<std::filesystem::path> openedFiles;
    std::vector<Message> messages;
};
