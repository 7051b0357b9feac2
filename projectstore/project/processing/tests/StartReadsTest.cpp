// The input stage of the processing reads each start once per match: the
// I start with its I channel, each V start with all its V channels, the
// samples and the PPS flags in one pass over the start's "data" and the
// overload flags in one over its "overload".

#include "DataSetReadCounter.h"
#include "projectstore/project/processing/AssociatiedIV.h"
#include "projectstore/project/processing/StartTasks.h"
#include "projectstore/project/tests/SurveyTestProject.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using surveytests::SurveyProbe;

struct ReadsCase {
    const char* name;
    // The samples of the I start (channel 0), then of each V start
    // (channels 1 and 2); 1000 rows make a chunk.
    std::vector<std::uint64_t> startRows;
};

const std::vector<ReadsCase> s_cases{
    {"OneVStart", {8, 8}},
    {"ThreeVStartsOfSeveralChunks", {2500, 2500, 1999, 3001}},
};

// One device per start; the first start holds the I channel.
class StartReadsTest : public testing::TestWithParam<ReadsCase> {
protected:
    void SetUp() override {
        const ReadsCase& c = GetParam();
        for (std::size_t k = 0; k < c.startRows.size(); ++k) {
            Start start{.device = m_project->addDevice(static_cast<std::uint16_t>(17 + k)),
                        .status = 0,
                        .rows = c.startRows[k],
                        .channels = {}};
            const auto electrodes = surveytests::addElectrodes(*m_project, start.device);
            const std::vector<std::uint64_t> indices =
                k == 0 ? std::vector<std::uint64_t>{0} : std::vector<std::uint64_t>{1, 2};
            start.channels = surveytests::addStart(
                *m_project, {.device = start.device, .nSample = start.rows, .channels = indices},
                electrodes, start.status);
            m_starts.push_back(start);
        }
    }

    // The I channel against every V start.
    AssociatiedIV association() const {
        const AssociatiedIV::Interval span{HighPrecisionTime(100.0), HighPrecisionTime(110.0)};
        AssociatiedIV::TimedChannelMap i;
        AssociatiedIV::TimedChannelMap v;
        for (std::size_t k = 0; k < m_starts.size(); ++k) {
            const Start& start = m_starts[k];
            (k == 0 ? i : v)[start.device][start.status] = {
                {start.channels.begin(), start.channels.end()}, span};
        }
        return AssociatiedIV(i, v);
    }

    struct Start {
        std::uint64_t device;
        std::uint64_t status;
        std::uint64_t rows;
        std::vector<std::uint64_t> channels;
    };

    testsupport::TemporaryDirectory m_folder;
    std::shared_ptr<SurveyProbe> m_project =
        std::make_shared<SurveyProbe>((m_folder.path() / "reads.h5").string(), false);
    std::vector<Start> m_starts;
};

TEST_P(StartReadsTest, ReadsEachStartsSamplesAndFlagsOnce) {
    const AssociatiedIV matches = association();
    datasetreads::reset();
    input_start_task input(m_project, matches, nullptr, ProjectProcessorOptions::SkipComputed);
    std::vector<start_processing_data> tokens;
    while (!input.isEnd())
        tokens.push_back(input());
    const std::map<std::string, std::uint64_t> read = datasetreads::rowsRead();
    ASSERT_EQ(tokens.size(), m_starts.size()) << "a token per V start, and the end";
    for (const Start& start : m_starts) {
        const std::string series = "/timeseries/" + std::to_string(start.status) + "/";
        for (const char* name : {"data", "overload"}) {
            const auto rows = read.find(series + name);
            ASSERT_NE(rows, read.end()) << series + name << " never read";
            EXPECT_EQ(rows->second, start.rows) << series + name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, StartReadsTest, testing::ValuesIn(s_cases),
                         [](const testing::TestParamInfo<ReadsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
