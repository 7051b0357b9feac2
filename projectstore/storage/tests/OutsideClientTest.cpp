#include "StorageTestFiles.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A fresh project with a few rows in every table, the way the library
// writes them, and closed.
class OutsideClientTest : public testing::Test {
protected:
    void SetUp() override {
        h5::File file = storagetest::writeFreshProject(m_path);
        DeviceTable devices = openDeviceTable(file, "devices");
        devices.appendDevice({.type = DeviceType_t::VTarkel, .serial = 513, .user_serial = 7});
        devices.appendDevice({.type = DeviceType_t::Virtual, .serial = 65535});
        const std::vector<Project_Electrode_t> electrodes{
            {.ID = 1, .deviceID = 1, .raw_num = 4, .raw_depth = -2.5, .infinity = true}};
        h5::DataSet electrodeRows = file.dataSet("electrodes");
        appendRows<Project_Electrode_t>(electrodeRows, createElectrodeType(), electrodes);
        electrodeRows.attribute("next_id").write<std::uint64_t>(2);
        StatusTable statuses = openStatusTable(file, "status");
        Project_Status_t status{};
        status.start_time_s = 1'700'000'000;
        status.start_time_ns = 123'456'789;
        status.elecDispo = ElectrodeDisposition::DipoleDipole;
        status.TXused = true;
        statuses.appendStatus(status);
        statuses.appendStatus(status);
        statuses.deleteStatus(1);
        ChannelTable channels = openChannelTable(file, "channels");
        channels.appendChannel({.statusID = 2, .channelIndex = 3, .gapFiller = true});
        ResultTable results = openResultTable(file.group("results"), "results");
        Project_Result_t result{};
        result.DelayBeforeAcq = 65000;
        result.neg.desc.stderr_colecole_tau = 0.125;
        result.pos.asc.M = -3.5;
        results.appendResult(result);
    }

    testsupport::TemporaryDirectory m_folder;
    std::string m_path = (m_folder.path() / "project.h5").string();
};

// The blocks of `h5dump -H -p` by dataset name.
std::map<std::string, std::string> dataSetBlocks(const std::string& dump) {
    std::map<std::string, std::string> blocks;
    std::istringstream lines(dump);
    std::string name;
    int depth = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find("DATASET \"");
        if (name.empty() && start != std::string::npos) {
            name = line.substr(start + 9, line.find('"', start + 9) - start - 9);
            depth = 0;
        }
        if (name.empty())
            continue;
        blocks[name] += line + '\n';
        for (const char c : line)
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (depth == 0)
            name.clear();
    }
    return blocks;
}

TEST_F(OutsideClientTest, H5pyFindsTheLayoutOfTheFormat) {
    const testsupport::ProgramOutput output =
        testsupport::runProgram({"/usr/bin/python3", LAYOUT_CHECKER, m_path});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.out, "");
}

TEST_F(OutsideClientTest, H5pyReadsTheValuesByMemberName) {
    const testsupport::ProgramOutput values = testsupport::runProgram(
        {"/usr/bin/python3", "-c",
         "import h5py, sys\n"
         "f = h5py.File(sys.argv[1], 'r')\n"
         "d = f['devices']; s = f['status']; r = f['results/results']\n"
         "print(list(d['ID']), list(d['type']), list(d['serial']), list(d['user_serial']))\n"
         "print(f['electrodes']['raw_depth'][0], f['electrodes']['infinity'][0])\n"
         "print(list(s['ID']), s['start_time_s'][0], s['start_time_ns'][0], s['elecDispo'][0],"
         " s['TXused'][0])\n"
         "print(f['channels']['statusID'][0], f['channels']['channelIndex'][0],"
         " f['channels']['gapFiller'][0])\n"
         "print(r['DelayBeforeAcq'][0], r['neg']['desc']['stderr_colecole_tau'][0],"
         " r['pos']['asc']['M'][0])\n"
         "print(d.attrs['next_id'], s.attrs['next_id'], r.attrs['next_id'])\n",
         m_path});
    ASSERT_EQ(values.exitCode, 0) << values.err;
    EXPECT_EQ(values.out, "[1, 2] [2, 32768] [513, 65535] [7, 0]\n"
                          "-2.5 1\n"
                          "[2] 1700000000 123456789 10 1\n"
                          "2 3 1\n"
                          "65000 0.125 -3.5\n"
                          "3 3 2\n");
}

TEST_F(OutsideClientTest, H5dumpShowsChunksFiltersSpacesAndTheFileVersion) {
    const testsupport::ProgramOutput dump = testsupport::runProgram({"h5dump", "-H", "-p", m_path});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const std::map<std::string, std::string> blocks = dataSetBlocks(dump.out);
    struct Expected {
        const char* name;
        const char* space;
        bool shuffle;
    };
    for (const Expected& table : {Expected{"devices", "( 2 ) / ( H5S_UNLIMITED )", false},
                                  Expected{"electrodes", "( 1 ) / ( H5S_UNLIMITED )", false},
                                  Expected{"status", "( 1 ) / ( H5S_UNLIMITED )", true},
                                  Expected{"channels", "( 1 ) / ( H5S_UNLIMITED )", true},
                                  Expected{"results", "( 1 ) / ( H5S_UNLIMITED )", true}}) {
        SCOPED_TRACE(table.name);
        ASSERT_EQ(blocks.count(table.name), 1u);
        const std::string& block = blocks.at(table.name);
        EXPECT_NE(block.find(std::string("DATASPACE  SIMPLE { ") + table.space + " }"),
                  std::string::npos)
            << block;
        EXPECT_NE(block.find("CHUNKED ( 50 )"), std::string::npos);
        EXPECT_NE(block.find("COMPRESSION DEFLATE { LEVEL 9 }"), std::string::npos);
        EXPECT_EQ(block.find("PREPROCESSING SHUFFLE") != std::string::npos, table.shuffle);
        if (table.shuffle) {
            EXPECT_LT(block.find("PREPROCESSING SHUFFLE"), block.find("COMPRESSION DEFLATE"));
        }
    }
    const testsupport::ProgramOutput version =
        testsupport::runProgram({"h5dump", "-a", "/global/fileVersion", m_path});
    EXPECT_NE(version.out.find("H5T_STD_U64LE"), std::string::npos) << version.out;
    EXPECT_NE(version.out.find("(0): 4"), std::string::npos) << version.out;
    const testsupport::ProgramOutput superBlock =
        testsupport::runProgram({"h5dump", "-B", "-H", m_path});
    for (const char* line : {"FILE_SPACE_STRATEGY H5F_FSPACE_STRATEGY_FSM_AGGR",
                             "FREE_SPACE_PERSIST FALSE", "FREE_SPACE_SECTION_THRESHOLD 1"})
        EXPECT_NE(superBlock.out.find(line), std::string::npos) << line;
}

TEST_F(OutsideClientTest, WhatOutsideClientsCannotSeeIsSetInTheFile) {
    const h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    const std::vector<h5::Filter> filters =
        file.group("results").group("vectorData").creationProperties().filters();
    EXPECT_EQ(filters, (std::vector<h5::Filter>{{H5Z_FILTER_DEFLATE, {9}}}));
    EXPECT_TRUE(file.group("global").committedType("filterType").isCommitted());
}

} // namespace
