#include "projectstore/project/tests/ResultTestProject.h"
#include "readers/jnrloader/TMQ_File.h"
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/binx/BINX_File.h"
#include "signalcore/model/Result_File.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"
#include "testsupport/recorderfiles/BinEncoder.h"
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Result files written by the test encoders, read by the registered readers
// and imported: the stored result reads back what was encoded.
namespace {

// What a result file was encoded with, as its result reads it.
struct EncodedResult {
    double vp = 0.0;
    double in = 0.0;
    double sp = 0.0;
    std::vector<std::uint64_t> tm;
    // The chargeability and the window chargeabilities of the phase that
    // the format holds (positive polarity).
    bool ascending = false;
    double m = 0.0;
    std::vector<double> windowM;
    // x of A, B, M, N.
    std::array<double, 4> rawX{};
    std::uint64_t positiveStacks = 0;
    std::uint64_t negativeStacks = 0;
    bool hasIChannel = true;
    // The units and the starts they recorded.
    std::size_t devices = 2;
    std::size_t starts = 2;
};

struct FileCase {
    std::string name;
    std::string fileName;
    std::function<std::string()> encode;
    // The registration id of the reader that must read the file.
    std::function<std::uint64_t()> readerId;
    EncodedResult expected;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

std::string binFile() {
    testsupport::BinRecord record;
    record.spontaneousPotential = 1.5f;
    return testsupport::encodeBinFile({}, {record});
}

std::string binxFile() {
    testsupport::BinxEncodedRecord record;
    record.vStartDate = 45000.5;
    record.iStartDate = 45000.5;
    record.vSerial = 81;
    record.vUserSerial = 7;
    record.iSerial = 3456;
    record.iUserSerial = 12;
    record.vChannel = 1;
    record.iChannel = 0;
    record.vp = 250.0;
    record.injectedCurrent = 1000.0;
    record.selfPotential = 1.5;
    record.m = 12.0;
    record.windowChargeabilities = {10.0, 8.0, 6.0};
    record.firstWindowStart = 200;
    record.windowWidths = {200, 400, 800};
    record.injectionTime = 2000;
    record.injectionMode = 0;
    record.stackCount = 4;
    const std::array<double, 4> x{0.0, 30.0, 10.0, 20.0};
    for (std::size_t k = 0; k < x.size(); ++k)
        record.electrodes[k].x = x[k];
    testsupport::BinxEncodedFile file;
    file.records = {record};
    return testsupport::encodeBinxFile(file);
}

// A four-phase receiver record of 2 s per phase; with `currentChannel`, a
// two-phase record whose last channel is the current of the same unit.
std::string tmqFile(bool currentChannel) {
    jnrfiles::TmqRecordFields record;
    record.config.typeTxRx = currentChannel ? 1 : 0;
    record.config.channelLayout = currentChannel ? 3 : 0;
    record.config.time = 200;
    record.config.mDelay = 20;
    record.config.windows = {10, 20, 40};
    record.sp = 1500.0;
    record.vp = 250'000.0;
    record.in = 1'000'000.0;
    record.m = 12.0;
    record.windowM = {10.0, 8.0, 6.0};
    const std::array<double, 4> x{0.0, 30.0, 10.0, 20.0};
    for (std::size_t k = 0; k < x.size(); ++k)
        record.quadrupole.electrodes[k].x = x[k];
    return jnrfiles::encodeTmqFile({record});
}

const std::vector<FileCase> s_files{
    // A quarter period of 2 s and a delay of 20 ms, windows of 20, 40 and
    // 80 ms, in 10 ms samples; 8 + 2 stacks; thousandths of chargeability on
    // the descending part; every electrode of the V unit.
    {"Bin",
     "survey.bin",
     binFile,
     [] { return BIN_File::s_registration_id; },
     {.vp = 250.0,
      .in = 1000.0,
      .sp = 1.5,
      .tm = {2, 4, 8, 16},
      .ascending = false,
      .m = 0.012,
      .windowM = {0.010, 0.008, 0.006},
      .rawX = {0.0, 30.0, 10.0, 20.0},
      .positiveStacks = 5,
      .negativeStacks = 5}},
    // Windows from 200 ms of 200, 400 and 800 ms; a four-phase injection,
    // whose chargeability is that of the descending part; a stored count of 4,
    // read as 4 + 2 alternating stack stamps, which the stored result counts.
    {"Binx",
     "survey.binx",
     binxFile,
     [] { return BINX_File::s_registration_id; },
     {.vp = 250.0,
      .in = 1000.0,
      .sp = 1.5,
      .tm = {20, 40, 80, 160},
      .ascending = false,
      .m = 0.012,
      .windowM = {0.010, 0.008, 0.006},
      .rawX = {0.0, 30.0, 10.0, 20.0},
      .positiveStacks = 3,
      .negativeStacks = 3}},
    // A receiver without current channel: no I side. Values in thousandths.
    {"Tmq",
     "survey.tmq",
     [] { return tmqFile(false); },
     [] { return TMQ_File::s_registration_id; },
     {.vp = 250.0,
      .in = 1000.0,
      .sp = 1.5,
      .tm = {20, 30, 50, 90},
      .ascending = false,
      .m = 0.012,
      .windowM = {0.010, 0.008, 0.006},
      .rawX = {0.0, 30.0, 10.0, 20.0},
      .positiveStacks = 4,
      .negativeStacks = 4,
      .hasIChannel = false,
      .devices = 1,
      .starts = 1}},
    // The same unit's current channel: its start holds both channels; the
    // chargeability of a two-phase injection is that of the ascending part.
    {"TmqWithCurrentChannel",
     "survey.tmq",
     [] { return tmqFile(true); },
     [] { return TMQ_File::s_registration_id; },
     {.vp = 250.0,
      .in = 1000.0,
      .sp = 1.5,
      .tm = {20, 30, 50, 90},
      .ascending = true,
      .m = 0.012,
      .windowM = {0.010, 0.008, 0.006},
      .rawX = {0.0, 30.0, 10.0, 20.0},
      .positiveStacks = 4,
      .negativeStacks = 4,
      .devices = 1,
      .starts = 1}},
};

class ResultFileImportTest : public testing::TestWithParam<FileCase> {
protected:
    testsupport::TemporaryDirectory m_folder;
    resulttests::ResultProbe m_project{(m_folder.path() / "import.h5").string(), false};
};

double rawX(const Quadrupole::ConstElectrodePtr& electrode) {
    return electrode->getRawPositionX();
}

TEST_P(ResultFileImportTest, TheStoredResultReadsBackWhatWasEncoded) {
    const std::filesystem::path path = m_folder.path() / GetParam().fileName;
    std::ofstream(path, std::ios::binary) << GetParam().encode();
    const std::unique_ptr<Result_File> file(Result_File::buildResultReader(path.string()));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->getTypeId(), GetParam().readerId());
    ASSERT_EQ(file->getResults().size(), 1u);
    m_project.copy(*file->getResults().front());
    m_project.checkIntegrity();

    const EncodedResult& expected = GetParam().expected;
    const auto result = m_project.getProjectResult(*m_project.listResults().begin());
    EXPECT_DOUBLE_EQ(result->getPosResult().getPolarizationVoltage(), expected.vp);
    EXPECT_DOUBLE_EQ(result->getNegResult().getPolarizationVoltage(), -expected.vp);
    EXPECT_DOUBLE_EQ(result->getPosResult().getInjectedCurrent(), expected.in);
    EXPECT_DOUBLE_EQ(result->getSpontaneousPotential(), expected.sp);
    EXPECT_EQ(result->getTM(), expected.tm);
    const auto& phase =
        expected.ascending ? result->getPosResult().getAsc() : result->getPosResult().getDesc();
    EXPECT_DOUBLE_EQ(phase.getIp(), expected.m);
    ASSERT_EQ(phase.getMIp().size(), expected.windowM.size());
    for (std::size_t k = 0; k < expected.windowM.size(); ++k)
        EXPECT_DOUBLE_EQ(phase.getMIp()[k], expected.windowM[k]) << "window " << k;
    const Quadrupole& quadrupole = result->getQuadrupole();
    EXPECT_EQ((std::array{rawX(quadrupole.getA()), rawX(quadrupole.getB()), rawX(quadrupole.getM()),
                          rawX(quadrupole.getN())}),
              expected.rawX);
    EXPECT_EQ(result->getNStack(StackPhase::Positive), expected.positiveStacks);
    EXPECT_EQ(result->getNStack(StackPhase::Negative), expected.negativeStacks);
    EXPECT_EQ(result->getIChan() != nullptr, expected.hasIChannel);
    EXPECT_EQ(m_project.listDevices().size(), expected.devices);
    EXPECT_EQ(m_project.listStatus().size(), expected.starts);
}

INSTANTIATE_TEST_SUITE_P(Formats, ResultFileImportTest, testing::ValuesIn(s_files),
                         [](const auto& info) { return info.param.name; });

} // namespace
