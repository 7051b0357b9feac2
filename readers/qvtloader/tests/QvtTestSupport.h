#pragma once

#include "journal/Journal.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/FileBytes.h"
#include "testsupport/readerfiles/qvtvoma/QvtEncoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qvttest {

// The warnings queued since the last call, oldest first, without their line
// ends; other messages are dropped.
inline std::vector<std::string> drainWarnings() {
    std::vector<std::string> warnings;
    Journal* journal = Journal::getInstance();
    while (journal->has_log()) {
        const Journal::Message message = journal->pop_log();
        if (message.second.first != Journal::Severity::warning)
            continue;
        std::string text = message.second.second;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        warnings.push_back(text);
    }
    return warnings;
}

// A private folder for the recordings of one test; the log starts empty.
class QvtFileTest : public ::testing::Test {
protected:
    void SetUp() override { drainWarnings(); }

    std::string writeBytes(const std::string& bytes, const std::string& name = "unit.qvt") const {
        const std::string path = (m_folder.path() / name).string();
        testsupport::writeFileBytes(path, bytes);
        return path;
    }
    std::string writeRecording(const testsupport::QvtRecording& recording,
                               const std::string& name = "unit.qvt") const {
        return writeBytes(testsupport::encodeQvt(recording), name);
    }

    testsupport::TemporaryDirectory m_folder;
};

} // namespace qvttest
