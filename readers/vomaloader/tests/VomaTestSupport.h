#pragma once

#include "testsupport/TemporaryDirectory.h"
#include "testsupport/FileBytes.h"
#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"

#include <gtest/gtest.h>
#include <string>

namespace vomatest {

// A private folder for the recordings of one test.
class VomaFileTest : public ::testing::Test {
protected:
    std::string writeBytes(const std::string& bytes, const std::string& name = "unit.vom") const {
        const std::string path = (m_folder.path() / name).string();
        testsupport::writeFileBytes(path, bytes);
        return path;
    }
    std::string writeRecording(const testsupport::VomaRecording& recording,
                               const std::string& name = "unit.vom") const {
        return writeBytes(testsupport::encodeVoma(recording), name);
    }

    testsupport::TemporaryDirectory m_folder;
};

// `count` pairs: i in channel 0 and -i in channel 1, announced as such.
inline testsupport::VomaRecording countingPairs(std::size_t count) {
    testsupport::VomaRecording recording;
    recording.pairs.clear();
    for (std::size_t i = 0; i < count; ++i)
        recording.pairs.push_back({static_cast<std::int32_t>(i), -static_cast<std::int32_t>(i)});
    recording.sampleCount = static_cast<std::int32_t>(count);
    return recording;
}

} // namespace vomatest
