/*
 * Makes the input files of the generation tests from fixed values. The recordings come from one
 * simulated survey that is encoded twice, once as current and once as voltage, and written
 * straight to a path. The result files are built record by record and returned as bytes, which the
 * caller writes. The survey and its setup live in function-local statics, built at first use, so
 * the callers share one survey whatever the order of their calls.
 */
#include "batch/core/generation/tests/GeneratedInputs.h"

#include "testsupport/recorderfiles/BinEncoder.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <array>
#include <vector>

namespace generationtests {

namespace {

// M and N, 10 apart, lie between A and B, 30 apart. The TMQ and BINX records take these values by
// electrode index, so the order must stay.
constexpr std::array<double, 4> s_electrode_x{0.0, 30.0, 10.0, 20.0}; // A, B, M, N

recordings::SurveySetup makeSurveySetup() {
    recordings::SurveySetup setup;
    setup.injection.origin = HighPrecisionTime(1'700'000'000, 0);
    setup.injection.period = 2.0;
    setup.injection.sequences = {{1.25, 2}};
    setup.currentRecorder.start = setup.injection.origin;
    setup.currentRecorder.sampleCount = 400;
    // Copied once start and sample count are set, so both recorders cover the same span: 400
    // samples of 10 ms, which is 4 s from the origin.
    setup.voltageRecorder = setup.currentRecorder;
    for (std::uint64_t c = 0; c < s_voltage_channels; ++c) {
        recordings::VoltageChannel channel;
        // Numbers run from 1 while c runs from 0. The resistances become 1, 2 and 3, so the
        // channels differ from one another.
        channel.number = c + 1;
        channel.earth.resistance = 1.0 + static_cast<double>(c);
        setup.channels.push_back(channel);
    }
    return setup;
}

const recordings::Survey& survey() {
    static const recordings::Survey generated = recordings::generate(surveySetup());
    return generated;
}

} // namespace

const recordings::SurveySetup& surveySetup() {
    static const recordings::SurveySetup setup = makeSurveySetup();
    return setup;
}

void writeCurrentRecording(const std::string& path) {
    testsupport::writeBinaryFile(
        path, testsupport::encodeTarkelRecording(survey(), surveySetup().currentRecorder,
                                                 testsupport::TarkelUnit::Current, {}));
}

void writeVoltageRecording(const std::string& path) {
    testsupport::writeBinaryFile(
        path, testsupport::encodeTarkelRecording(survey(), surveySetup().voltageRecorder,
                                                 testsupport::TarkelUnit::Voltage, {}));
}

// The latitude goes into x and the longitude into y. The orientation is stored as given: a test
// that wants a global orientation of 30 passes 120.
jnrfiles::JnrGridFields tmqLatLongGrid(double latitude, double longitude, double altitude,
                                       double recordedOrientation) {
    jnrfiles::JnrGridFields grid;
    grid.x = latitude;
    grid.y = longitude;
    grid.z = altitude;
    grid.orientation = recordedOrientation;
    grid.geoSpec.coordType = 4;
    return grid;
}

// Same order of latitude and longitude as for TMQ, but the orientation travels in the origin's
// depth field.
testsupport::BinxEncodedGrid binxLatLongGrid(double latitude, double longitude, double altitude,
                                             double recordedOrientation) {
    testsupport::BinxEncodedGrid grid;
    grid.origin.x = latitude;
    grid.origin.y = longitude;
    grid.origin.z = altitude;
    grid.origin.depth = recordedOrientation;
    grid.origin.geoSpec.coordType = 4;
    return grid;
}

std::string tmqFile(const jnrfiles::JnrGridFields& grid, std::size_t records) {
    std::vector<jnrfiles::TmqRecordFields> fields;
    for (std::size_t k = 0; k < records; ++k) {
        jnrfiles::TmqRecordFields record;
        record.config.time = 200;
        record.config.mDelay = 20;
        record.config.windows = {10, 20, 40};
        record.vChannel = static_cast<std::int32_t>(k + 1);
        // vp divided by in is 0.25, the same ratio as in binxFile, whose two values are a thousand
        // times smaller.
        record.vp = 250'000.0;
        record.in = 1'000'000.0;
        record.m = 12.0;
        // Three values for the three windows set above.
        record.windowM = {10.0, 8.0, 6.0};
        for (std::size_t e = 0; e < s_electrode_x.size(); ++e)
            record.quadrupole.electrodes[e].x = s_electrode_x[e];
        record.grid = grid;
        fields.push_back(record);
    }
    return jnrfiles::encodeTmqFile(fields);
}

std::string binxFile(const testsupport::BinxEncodedGrid& grid, bool onGlobalGrid,
                     std::size_t records) {
    testsupport::BinxEncodedFile file;
    for (std::size_t k = 0; k < records; ++k) {
        testsupport::BinxEncodedRecord record;
        record.vStartDate = 45000.5;
        record.iStartDate = 45000.5;
        record.vSerial = 81;
        record.vUserSerial = 7;
        record.iSerial = 3456;
        record.iUserSerial = 12;
        record.vChannel = static_cast<std::int32_t>(k + 1);
        record.iChannel = 0;
        record.vp = 250.0;
        record.injectedCurrent = 1000.0;
        record.m = 12.0;
        record.windowChargeabilities = {10.0, 8.0, 6.0};
        record.firstWindowStart = 200;
        record.windowWidths = {200, 400, 800};
        record.injectionTime = 2000;
        record.stackCount = 4;
        for (std::size_t e = 0; e < s_electrode_x.size(); ++e)
            record.electrodes[e].x = s_electrode_x[e];
        record.grid = grid;
        // The flag is independent of the grid, which is stored in either case. A test can
        // therefore write the same grid twice and change only whether the record lies on the
        // global one.
        record.globalGrid = onGlobalGrid ? 1 : 0;
        file.records.push_back(record);
    }
    return testsupport::encodeBinxFile(file);
}

// Header and records keep their default values; only the number of records varies.
std::string binFile(std::size_t records) {
    return testsupport::encodeBinFile({}, std::vector<testsupport::BinRecord>(records));
}

} // namespace generationtests
