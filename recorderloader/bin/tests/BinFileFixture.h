#pragma once

#include "commonkit/tests/JournalCapture.h"
#include "recorderloader/bin/BIN_File.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/recorderfiles/BinEncoder.h"

#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Writes encoded BIN files into a private folder and reads them back. The
// recording names carry local times: the zone is fixed (UTC+1 in winter).
// The Journal starts each test empty.
class BinFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tzset();
        drainJournal();
    }
    void TearDown() override { tzset(); }

    std::string write(const std::string& bytes, const std::string& name = "results.bin") {
        const std::string path = (m_folder.path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::unique_ptr<BIN_File> read(const std::string& bytes) {
        return std::make_unique<BIN_File>(write(bytes));
    }

    // The records of a file with the default header.
    std::unique_ptr<BIN_File> readRecords(const std::vector<testsupport::BinRecord>& records) {
        return read(testsupport::encodeBinFile({}, records));
    }

    // The one record of a file with the default header.
    const Result_Reader& readRecord(const testsupport::BinRecord& record) {
        m_file = readRecords({record});
        EXPECT_EQ(m_file->getResults().size(), 1u);
        return *m_file->getResults().at(0);
    }

private:
    testsupport::ScopedEnvironment m_zone{"TZ", std::string("Europe/Paris")};
    testsupport::TemporaryDirectory m_folder;
    std::unique_ptr<BIN_File> m_file;
};

// The cases of the parameterised tables print as their labels (each test
// file brings it into its own namespace: `using ::PrintTo;`).
template <class Case>
requires requires(const Case& c) {
    c.label;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}
