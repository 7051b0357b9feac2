// write_demo_survey <folder>: writes a small generated survey for a first
// look at Duvid, the recordings of one I unit and two V units of the Tarkel
// kind on one line. The injection is a factor-4 square wave of 8 s from 10 s
// on; every unit samples every 10 ms for about four minutes. The recordings
// come from the generator of synthetic recordings with fixed seeds, so every
// run writes the same bytes.
//
// The folder must be new or empty: the program never overwrites nor mixes in
// other files. It prints the path of every file it writes.

#include "testsupport/recorderfiles/TarkelEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 2024-03-12 09:30:00 UTC; the units keep UTC (gmt offset 0), so the names
// carry the same time, as MMDDYY_HHMMSS.
constexpr std::int64_t s_survey_start = 1'710'235'800;
constexpr std::uint64_t s_samples_per_second = 100;
constexpr std::uint64_t s_recording_seconds = 240;
constexpr const char* s_current_unit_file = "in1-1203@031224_093000.iab";

struct VoltageUnit {
    const char* fileName;    // the unit's numbers and start time, after the naming convention
    std::int64_t startDelay; // seconds after the I unit; it stops with the I unit
    std::vector<recordings::VoltageChannel> channels;
};

// A 20 m dipole from `mEast` over a polarisable earth, with a slow
// self-potential drift and noise of its own.
recordings::VoltageChannel dipole(std::uint64_t number, double mEast, double resistance,
                                  double chargeability, std::uint64_t noiseSeed) {
    constexpr double length = 20.0;
    recordings::VoltageChannel channel;
    channel.number = number;
    channel.earth.resistance = resistance;
    channel.earth.chargeability = chargeability;
    channel.earth.tau = 0.5;
    channel.earth.exponent = 0.6;
    channel.disturbances.drift.polynomial = {15.0 * static_cast<double>(number), 0.02};
    channel.disturbances.noiseSigma = 1.0;
    channel.disturbances.noiseSeed = noiseSeed;
    channel.mEast = mEast;
    channel.nEast = mEast + length;
    return channel;
}

// V unit 1 records three dipoles near A, V unit 2 two dipoles further on
// and starts 3 s after the others. The dipoles of a unit follow each other:
// the N of one is the M of the next.
std::vector<VoltageUnit> voltageUnits() {
    return {{"vp1-1517@031224_093000.vmn",
             0,
             {dipole(1, 0.0, 2.4, 0.04, 21), dipole(2, 20.0, 1.3, 0.06, 22),
              dipole(3, 40.0, 0.8, 0.05, 23)}},
            {"vp2-1518@031224_093003.vmn",
             3,
             {dipole(1, 200.0, 0.3, 0.08, 31), dipole(2, 220.0, 0.25, 0.07, 32)}}};
}

recordings::SurveySetup surveyOf(const VoltageUnit& unit) {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(s_survey_start, 0);
    setup.injection.period = 8.0;
    setup.injection.sequences = {{10.0037, 26}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleCount = s_recording_seconds * s_samples_per_second;
    setup.currentDisturbances.noiseSigma = 0.5;
    setup.currentDisturbances.noiseSeed = 11;
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.start += HighPrecisionTime(unit.startDelay, 0);
    setup.voltageRecorder.sampleCount -=
        static_cast<std::uint64_t>(unit.startDelay) * s_samples_per_second;
    setup.voltageRecorder.txCurrent = setup.injection.current;
    setup.channels = unit.channels;
    return setup;
}

struct RecordingFile {
    std::string name;
    std::string bytes;
};

// The header positions (metres east) of a unit: A at 0, B at 1, then, for a
// V unit, the electrodes of its dipoles one after the other (the M of
// channel k at 2 + k, its N at 3 + k).
testsupport::TarkelHeaderPage headerOf(const recordings::SurveySetup& setup,
                                       testsupport::TarkelUnit unit) {
    testsupport::TarkelHeaderPage header;
    header.electrodes[0] = {static_cast<float>(setup.aEast), 0.0f};
    header.electrodes[1] = {static_cast<float>(setup.bEast), 0.0f};
    if (unit == testsupport::TarkelUnit::Current)
        return header;
    for (std::size_t k = 0; k < setup.channels.size(); ++k) {
        header.electrodes[2 + k] = {static_cast<float>(setup.channels[k].mEast), 0.0f};
        header.electrodes[3 + k] = {static_cast<float>(setup.channels[k].nEast), 0.0f};
    }
    return header;
}

// A recording as the unit writes it.
std::string tarkelFile(const recordings::SurveySetup& setup, const recordings::Survey& survey,
                       testsupport::TarkelUnit unit) {
    const recordings::Recorder& recorder =
        unit == testsupport::TarkelUnit::Current ? setup.currentRecorder : setup.voltageRecorder;
    return testsupport::encodeTarkelRecording(survey, recorder, unit, headerOf(setup, unit));
}

// The surveys of the V units share the injection and the I unit, so the
// I unit's recording is the same in each; it is taken from the first.
std::vector<RecordingFile> recordingFiles() {
    std::vector<RecordingFile> files;
    for (const VoltageUnit& unit : voltageUnits()) {
        const recordings::SurveySetup setup = surveyOf(unit);
        const recordings::Survey survey = recordings::generate(setup);
        if (files.empty())
            files.push_back(
                {s_current_unit_file, tarkelFile(setup, survey, testsupport::TarkelUnit::Current)});
        files.push_back(
            {unit.fileName, tarkelFile(setup, survey, testsupport::TarkelUnit::Voltage)});
    }
    return files;
}

// Refuses the folder before anything is generated; it is made only when
// the recordings are ready.
void checkFolderIsFree(const fs::path& folder) {
    if (fs::exists(folder) && !fs::is_directory(folder))
        throw std::runtime_error(folder.string() + " is not a folder");
    if (fs::exists(folder) && !fs::is_empty(folder))
        throw std::runtime_error("the folder " + folder.string() +
                                 " is not empty: give a new or an empty folder");
}

void writeSurvey(const fs::path& folder) {
    checkFolderIsFree(folder);
    const std::vector<RecordingFile> files = recordingFiles();
    fs::create_directories(folder);
    for (const RecordingFile& file : files) {
        const std::string path = (folder / file.name).string();
        testsupport::writeBinaryFile(path, file.bytes);
        std::cout << path << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_demo_survey <folder>\n";
        return 2;
    }
    try {
        writeSurvey(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "write_demo_survey: " << error.what() << '\n';
        return 1;
    }
}
