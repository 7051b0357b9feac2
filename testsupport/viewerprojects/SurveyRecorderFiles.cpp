/*
 * Encodes a generated survey as one file per unit and names each file as the unit would. For
 * either unit, small selectors pick its recorder and its zone, the header is filled from the
 * survey's geometry, and the encoded starts are joined into one string before the file is written.
 * The zone enters twice, in the header of each recording and in the file name, and both take it
 * from the survey's options so that they agree.
 */
#include "testsupport/viewerprojects/SurveyRecorderFiles.h"

#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace viewerprojects {

namespace {

using testsupport::TarkelUnit;

// The header positions (metres east): A and B first, then, for the V unit,
// the M and N of each channel, one dipole after the other.
testsupport::TarkelHeaderPage headerOf(const recordings::SurveySetup& setup, TarkelUnit unit,
                                       int gmtOffset) {
    testsupport::TarkelHeaderPage header;
    // The options count seconds and the header hours: 19800 becomes 5.5 and -3600 becomes -1.
    header.gmtOffset = static_cast<float>(gmtOffset) / 3600.0f;
    header.electrodes[0] = {static_cast<float>(setup.aEast), 0.0f};
    header.electrodes[1] = {static_cast<float>(setup.bEast), 0.0f};
    if (unit == TarkelUnit::Voltage) {
        for (std::size_t k = 0; k < setup.channels.size(); ++k) {
            // Neighbouring dipoles share a slot: channel 0 fills slots 2 and 3, channel 1 slots 3
            // and 4. This holds as long as the N of one channel lies where the M of the next does,
            // as at 20 m for the first two channels of the generated survey.
            header.electrodes[2 + k] = {static_cast<float>(setup.channels[k].mEast), 0.0f};
            header.electrodes[3 + k] = {static_cast<float>(setup.channels[k].nEast), 0.0f};
        }
    }
    return header;
}

const recordings::Recorder& recorderOf(const recordings::SurveySetup& setup, TarkelUnit unit) {
    return unit == TarkelUnit::Current ? setup.currentRecorder : setup.voltageRecorder;
}

int gmtOffsetOf(const SurveyOptions& options, TarkelUnit unit) {
    return unit == TarkelUnit::Current ? options.iGmtOffset : options.vGmtOffset;
}

// Every start of the unit, one recording after the other.
std::string unitFile(const SurveyRecordings& survey, TarkelUnit unit) {
    // The starts are appended in the survey's order, which is their order in time.
    std::string file;
    for (const GeneratedStart& start : survey.starts)
        file += testsupport::encodeTarkelRecording(
            start.survey, recorderOf(start.setup, unit), unit,
            headerOf(start.setup, unit, gmtOffsetOf(survey.options, unit)));
    return file;
}

// "in<user serial>-<serial>@MMDDYY_HHMMSS.iab" (or "vp...vmn"), the time the
// unit's local time of its first start.
std::string unitFileName(const recordings::Recorder& recorder, TarkelUnit unit, int gmtOffset) {
    // Adding the offset first and then splitting the sum as UTC gives the unit's local time
    // whatever zone the host keeps. With 1700000000 and no offset the name reads 111423_221320.
    const std::time_t local = recorder.start.get_timestamp() + gmtOffset;
    std::tm fields{};
    gmtime_r(&local, &fields);
    // The formatted time takes 13 characters and the terminating null, which 16 hold.
    char time[16];
    std::strftime(time, sizeof time, "%m%d%y_%H%M%S", &fields);
    const bool isCurrent = unit == TarkelUnit::Current;
    return std::string(isCurrent ? "in" : "vp") + std::to_string(recorder.userSerial) + "-" +
           std::to_string(recorder.serial) + "@" + time + (isCurrent ? ".iab" : ".vmn");
}

std::filesystem::path writeUnitFile(const std::filesystem::path& folder,
                                    const SurveyRecordings& survey, TarkelUnit unit) {
    // The name comes from the first start, so the survey must have one; generateSurveyRecordings
    // refuses a survey without starts.
    const std::filesystem::path path =
        folder / unitFileName(recorderOf(survey.starts.front().setup, unit), unit,
                              gmtOffsetOf(survey.options, unit));
    testsupport::writeBinaryFile(path.string(), unitFile(survey, unit));
    return path;
}

} // namespace

SurveyRecorderFiles writeSurveyRecorderFiles(const std::filesystem::path& folder,
                                             const SurveyRecordings& survey) {
    // Missing parent folders are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(folder);
    return {writeUnitFile(folder, survey, TarkelUnit::Current),
            writeUnitFile(folder, survey, TarkelUnit::Voltage)};
}

} // namespace viewerprojects
