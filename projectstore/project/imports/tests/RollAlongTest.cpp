/*
 * Checks how a shift is turned into a length and a direction, and how a list of shifted files is
 * copied into a project. The direction tests work on numbers alone. The import tests write small
 * files into a temporary folder, pass them to copy() as RollAlong entries, then read the project's
 * tables back. Between them they cover the empty list, the unknown file, the damaged file and
 * cancellation, and state what stays in the project after each.
 */
#include "projectstore/project/imports/RollAlong.h"

#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/imports/tests/TarkelRecordingFile.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"
#include "signalcore/model/IV_File_Reader.h"
#include "testsupport/ProgressSpy.h"
#include "testsupport/recorderfiles/SmallRecorderFiles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using importtests::TarkelVoltageFile;

// --- The entry and its direction --------------------------------------------

TEST(RollAlong, KeepsItsFileAndShift) {
    const RollAlong entry("line2.vmn", 1.5, -2.5, 3.5);
    EXPECT_EQ(entry.getFile(), "line2.vmn");
    EXPECT_EQ(entry.getX(), 1.5);
    EXPECT_EQ(entry.getY(), -2.5);
    EXPECT_EQ(entry.getZ(), 3.5);
}

// Shift x, y and the length and angle in degrees expected for it. The name becomes part of the
// test's name, so it has to be unique in the list and made of letters, digits or underscores. A
// shift of zero length has no direction of its own; the table fixes 90 for it.
struct DirectionCase {
    std::string name;
    double x;
    double y;
    double offset;
    double orientation;
};

class RollAlongDirectionTest : public testing::TestWithParam<DirectionCase> {};

TEST_P(RollAlongDirectionTest, IsMeasuredFromTheXAxisTowardsTheYAxis) {
    const DirectionCase& shift = GetParam();
    // Neither start value is an expected result in the table, so an output that is left unwritten
    // fails the case.
    double offset = -1.0;
    double orientation = -1.0;
    RollAlong::offsetToOrientation(shift.x, shift.y, offset, orientation);
    EXPECT_NEAR(offset, shift.offset, 1e-12);
    EXPECT_NEAR(orientation, shift.orientation, 1e-9);
    // The z shift of 7 must not enter the length: for x = 3 and y = 4 the offset stays 5, where a
    // length in space would be about 8.6.
    const RollAlong entry("file.vmn", shift.x, shift.y, 7.0);
    EXPECT_NEAR(entry.getOffset(), shift.offset, 1e-12);
    EXPECT_NEAR(entry.getOrientation(), shift.orientation, 1e-9);
}

// 90 - atan(3 / 4) in degrees: 90 - 36.869897645844021.
INSTANTIATE_TEST_SUITE_P(Shifts, RollAlongDirectionTest,
                         testing::Values(DirectionCase{"AlongY", 0.0, 1.0, 1.0, 90.0},
                                         DirectionCase{"AlongX", 1.0, 0.0, 1.0, 0.0},
                                         DirectionCase{"BackAlongX", -1.0, 0.0, 1.0, 180.0},
                                         DirectionCase{"BackAlongY", 0.0, -1.0, 1.0, -90.0},
                                         DirectionCase{"ThreeFour", 3.0, 4.0, 5.0,
                                                       53.130102354155979},
                                         DirectionCase{"NoShift", 0.0, 0.0, 0.0, 90.0}),
                         [](const auto& info) { return info.param.name; });

// Squaring 3e200 gives 9e400, beyond the double range of about 1.8e308, so a plain square root of
// the sum of squares would return infinity. The length has to be computed in a scaled way, as
// std::hypot does. The ratio is still 3 to 4, hence the same angle as in the table.
TEST(RollAlong, HugeShiftKeepsItsLength) {
    double offset = 0.0;
    double orientation = 0.0;
    RollAlong::offsetToOrientation(3e200, 4e200, offset, orientation);
    EXPECT_DOUBLE_EQ(offset, 5e200);
    EXPECT_NEAR(orientation, 53.130102354155979, 1e-9);
}

// A NaN in one coordinate has to reach both outputs, though the other coordinate is valid. The
// outputs start at zero, so leaving them alone would fail too.
TEST(RollAlong, NotANumberGivesNoDirection) {
    double offset = 0.0;
    double orientation = 0.0;
    RollAlong::offsetToOrientation(std::nan(""), 1.0, offset, orientation);
    EXPECT_TRUE(std::isnan(offset));
    EXPECT_TRUE(std::isnan(orientation));
}

// --- Importing a list --------------------------------------------------------

class RollAlongProbe : public objecttests::ProjectProbe {
public:
    using ProjectFile::copy;
    using ProjectProbe::ProjectProbe;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// project.
class RollAlongImportTest : public testing::Test {
protected:
    RollAlongProbe& project() { return m_project; }

    // A Tarkel recording of the unit with user serial `user` and serial 3456.
    std::string recordingFile(const std::string& name, std::int64_t startSecond = 1'700'000'000) {
        const std::string path = (m_folder.path() / name).string();
        TarkelVoltageFile(startSecond).write(path);
        return path;
    }
    std::string fileOfBytes(const std::string& name, const std::string& bytes) {
        const std::string path = (m_folder.path() / name).string();
        testsupport::writeBinaryFile(path, bytes);
        return path;
    }

    // Must stay declared before m_project, whose initializer asks it for the path. Destruction
    // runs in reverse, so the project goes before the folder that holds its file.
    testsupport::TemporaryDirectory m_folder;
    RollAlongProbe m_project{(m_folder.path() / "rollalong.h5").string(), false};
};

TEST_F(RollAlongImportTest, EmptyListSetsTheDefaultGlobalGrid) {
    // Without this precondition the later check could pass on a grid that was there before the
    // copy.
    ASSERT_FALSE(project().hasGlobal());
    project().copy(std::vector<RollAlong>{});
    EXPECT_TRUE(project().hasGlobal());
    EXPECT_EQ(project().getGlobalOrigin().latitude(), 0.0);
    EXPECT_EQ(project().getGlobalOrigin().longitude(), 0.0);
    EXPECT_EQ(project().getGlobalOrientation(), 0.0);
}

TEST_F(RollAlongImportTest, StoredGlobalGridIsKept) {
    // Values other than the default zeros, so that a copy which overwrote the grid would show.
    project().updateGlobal(GeographicPoint(45.0, 3.0, 0.0, 0.0), 20.0);
    project().copy(std::vector<RollAlong>{});
    EXPECT_EQ(project().getGlobalOrigin().latitude(), 45.0);
    EXPECT_EQ(project().getGlobalOrientation(), 20.0);
}

TEST_F(RollAlongImportTest, ShiftIsAddedToTheRawPositions) {
    const std::string path = recordingFile("vp12-3456@231114_221320.vmn");
    project().copy({RollAlong(path, 10.0, 0.0, 0.0)});
    // The file is read a second time on its own, so the expected positions come from the recording
    // and not from the project.
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
    const std::uint64_t device = project().m_devices->find(3456, 12, DeviceType_t::VTarkel);
    const std::uint64_t status = project().getStatusId(device, 0);
    std::size_t checked = 0;
    for (const std::uint64_t channel : reader->getNChannel(0)) {
        const Project_Channel_t row =
            project().m_channels->getChannel(project().getChannelId(status, channel));
        const Project_Electrode_t m = project().m_electrodes->getElectrode(row.MID);
        EXPECT_EQ(m.raw_x, reader->getElectrodeRawX(0, channel, ElectrodeName::M) + 10.0);
        // The shift has no y part, so the raw y must equal the file's value exactly.
        EXPECT_EQ(m.raw_y, reader->getElectrodeRawY(0, channel, ElectrodeName::M));
        // Located from the shifted position about the default global origin.
        const GeographicPoint expected(GeographicPoint(),
                                       reader->getElectrodeX(0, channel, ElectrodeName::M) + 10.0,
                                       reader->getElectrodeY(0, channel, ElectrodeName::M),
                                       reader->getElectrodeZ(0, channel, ElectrodeName::M),
                                       reader->getElectrodeDepth(0, channel, ElectrodeName::M));
        // A billionth of a degree of latitude is about 0.1 mm on the ground, far below the 10
        // added to x.
        EXPECT_NEAR(m.latitude, expected.latitude(), 1e-9);
        EXPECT_NEAR(m.longitude, expected.longitude(), 1e-9);
        ++checked;
    }
    // Guards against a loop that ran over no channels and so compared nothing.
    EXPECT_EQ(checked, 3u);
}

TEST_F(RollAlongImportTest, RecordingResultsAndUnknownFilesOfOneList) {
    const std::string recording = recordingFile("vp12-3456@231114_221320.vmn");
    const std::string results = fileOfBytes("results.bin", testsupport::smallBinFile());
    const std::string unknown = fileOfBytes("notes.xyz", "nothing to read");
    // Drops errors journalled earlier, so the comparison below sees those of this copy alone.
    drainJournal(Journal::Severity::error);
    // The unknown file stands in the middle: the results stored from the entry after it show that
    // the list goes on past a file that is only journalled.
    project().copy({RollAlong(recording, 0.0, 0.0, 0.0), RollAlong(unknown, 0.0, 0.0, 0.0),
                    RollAlong(results, 0.0, 0.0, 0.0)});
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              std::vector<std::string>{"cannot copy: " + unknown + "\n"});
    EXPECT_NE(project().m_devices->find(3456, 12, DeviceType_t::VTarkel), DeviceTable::s_no_device);
    EXPECT_EQ(project().listResults().size(), 2u);
    EXPECT_NO_THROW(project().checkIntegrity());
}

// Answers cancelled from the first import's bar text on, so that the
// readers, which look at the callback while they read, read whole files.
class CancelledOnceImporting : public testsupport::ProgressSpy {
public:
    bool IsCancelled() const override {
        // The base is called for its record of the call; its answer is dropped.
        ProgressSpy::IsCancelled();
        return m_importing;
    }
    void SetBarText(const std::string& text) override {
        ProgressSpy::SetBarText(text);
        m_importing = true;
    }

private:
    // Never returns to false, so one object serves one copy() call.
    bool m_importing = false;
};

TEST_F(RollAlongImportTest, CancellationStopsBetweenFiles) {
    const std::string first = recordingFile("vp12-3456@231114_221320.vmn");
    // Starts 3600 s after the default start, which moves 22:13:20 UTC to the 23:13:20 in the file
    // name. Its name also carries 13 in place of 12, so importing it would add a second device.
    const std::string second = recordingFile("vp13-3456@231114_231320.vmn", 1'700'003'600);
    CancelledOnceImporting callback;
    project().copy({RollAlong(first, 0.0, 0.0, 0.0), RollAlong(second, 0.0, 0.0, 0.0)}, callback);
    const std::uint64_t device = project().m_devices->find(3456, 12, DeviceType_t::VTarkel);
    ASSERT_NE(device, DeviceTable::s_no_device);
    EXPECT_EQ(project().listDevices().size(), 1u);
    // Cancellation is already answered while the first file is being imported, yet all its 400
    // samples have to be there.
    EXPECT_EQ(project().m_statuses->getStatus(project().getStatusId(device, 0)).n_sample, 400u);
    EXPECT_EQ(callback.count("SetBarText(copying data...)"), 1);
}

// Unlike a recording, a result file may be left partly copied: the same bytes give two results
// when nothing is cancelled, and one here.
TEST_F(RollAlongImportTest, CancellationStopsBetweenRecordsOfAResultFile) {
    const std::string results = fileOfBytes("results.bin", testsupport::smallBinFile());
    CancelledOnceImporting callback;
    project().copy({RollAlong(results, 0.0, 0.0, 0.0)}, callback);
    EXPECT_EQ(project().listResults().size(), 1u);
    EXPECT_NO_THROW(project().checkIntegrity());
}

TEST_F(RollAlongImportTest, FailingFileEndsTheListAndEarlierFilesStay) {
    const std::string first = recordingFile("vp12-3456@231114_221320.vmn");
    // Plain text like the .xyz file above, but under a .vmn name: here copy() throws instead of
    // journalling the file and going on.
    const std::string damaged = fileOfBytes("vp13-3456@231114_231320.vmn", "not a recording");
    // A valid file after the damaged one. Had the list gone on, there would be a second device and
    // a second status below.
    const std::string third = recordingFile("vp14-3456@231115_001320.vmn", 1'700'007'200);
    EXPECT_ANY_THROW(
        project().copy({RollAlong(first, 0.0, 0.0, 0.0), RollAlong(damaged, 0.0, 0.0, 0.0),
                        RollAlong(third, 0.0, 0.0, 0.0)}));
    EXPECT_EQ(project().listDevices().size(), 1u);
    EXPECT_EQ(project().listStatus().size(), 1u);
    EXPECT_NO_THROW(project().checkIntegrity());
}

} // namespace
