#include "commonkit/ProgressCallback.h"
#include "projectstore/project/tests/FakeRecordingReader.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A survey whose recorders give no electrode coordinates: every electrode
// lies at one place, and only its raw number tells it apart. The repack and
// the merge keep the electrodes that the import kept.
namespace {

namespace fs = std::filesystem;
using objecttests::ProjectProbe;

constexpr std::uint64_t s_channels = 8;

// Two starts of channels 1 to 8, every electrode at 0, numbered by the
// import from its role and channel: A 0, B 1, M c + 2, N c + 3 for channel
// c, eleven electrodes in all.
importtests::FakeRecordingReader surveyWithoutCoordinates(const fs::path& folder) {
    std::vector<std::uint64_t> channels;
    for (std::uint64_t channel = 1; channel <= s_channels; ++channel)
        channels.push_back(channel);
    std::vector<importtests::FakeStart> starts;
    for (const std::uint64_t number : {0u, 1u}) {
        importtests::FakeStart start =
            importtests::countingStart(number, 1'700'000'000 + 100 * number, 20, channels);
        for (importtests::FakeChannel& channel : start.channels)
            for (importtests::FakeElectrode& electrode : channel.electrodes) {
                electrode.position = {};
                electrode.recorded = {};
            }
        starts.push_back(start);
    }
    return importtests::FakeRecordingReader((folder / "unit.fake").string(),
                                            {DeviceType_t::VTarkel, 301, 12}, starts);
}

// Channel index -> the raw numbers of its A, B, M and N, over every start;
// a channel that has one electrode in two roles gives fewer than four.
std::map<std::uint64_t, std::set<std::vector<std::uint64_t>>>
rawNumbersByChannel(ProjectProbe& project) {
    std::map<std::uint64_t, std::set<std::vector<std::uint64_t>>> numbers;
    for (const auto& [channelId, electrodes] : project.listChannelElectrodes()) {
        const std::set<std::uint64_t> distinct(electrodes.begin(), electrodes.end());
        std::vector<std::uint64_t> raw;
        for (const std::uint64_t electrode : distinct)
            raw.push_back(project.m_electrodes->getElectrode(electrode).raw_num);
        numbers[project.listChannelStatusNum().at(channelId).second].insert(raw);
    }
    return numbers;
}

std::map<std::uint64_t, std::set<std::vector<std::uint64_t>>> expectedRawNumbers() {
    std::map<std::uint64_t, std::set<std::vector<std::uint64_t>>> numbers;
    for (std::uint64_t channel = 1; channel <= s_channels; ++channel)
        numbers[channel] = {{0, 1, channel + 2, channel + 3}};
    return numbers;
}

class ElectrodesWithoutCoordinatesTest : public testing::Test {
protected:
    void SetUp() override {
        ProjectProbe project(m_path.string(), false);
        importtests::FakeRecordingReader reader = surveyWithoutCoordinates(m_folder.path());
        project.copy(reader);
        ASSERT_EQ(project.listElectrodes().size(), 11u);
        ASSERT_EQ(project.listChannels(true).size(), 2 * s_channels);
        ASSERT_EQ(rawNumbersByChannel(project), expectedRawNumbers());
    }

    testsupport::TemporaryDirectory m_folder;
    fs::path m_path = m_folder.path() / "survey.h5";
};

TEST_F(ElectrodesWithoutCoordinatesTest, ARepackKeepsEveryElectrode) {
    ProjectProbe project(m_path.string(), false);
    // A start erased, so that the repack is worth its while.
    project.eraseByStart(*project.listStatus().begin());
    project.repackFile();
    // Ids are given anew by a repack.
    EXPECT_EQ(project.listStatus(), std::set<std::uint64_t>{1});
    EXPECT_EQ(project.listElectrodes().size(), 11u);
    EXPECT_EQ(project.listChannels(true).size(), s_channels);
    EXPECT_EQ(rawNumbersByChannel(project), expectedRawNumbers());
}

TEST_F(ElectrodesWithoutCoordinatesTest, AMergeKeepsEveryElectrodeAndReusesTheSameOnes) {
    const ProjectFile source(m_path.string(), ProjectFile::Access::ReadOnly);
    ProjectProbe target((m_folder.path() / "merged.h5").string(), false);
    DummyProgressCallback callback;
    target.copy(source, callback);
    EXPECT_EQ(target.listElectrodes().size(), 11u);
    EXPECT_EQ(rawNumbersByChannel(target), expectedRawNumbers());
    // The same survey merged again finds its electrodes stored already.
    target.copy(source, callback);
    EXPECT_EQ(target.listElectrodes().size(), 11u);
    EXPECT_EQ(target.listChannels(true).size(), 2 * s_channels);
}

} // namespace
