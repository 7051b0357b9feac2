/*
 * Builds a setup and a generated survey for each V unit of a plan, all in the constructor; the
 * other methods only read them. A recording is encoded from both: the unit kind picks the current
 * or the voltage recorder, the setup supplies the header, and the bytes are returned or written to
 * a file named after the recorder. Every setup repeats the same injection and current recorder, so
 * the current recording is taken from unit 0 alone.
 */
#include "testsupport/recordings/StandardSurvey.h"

#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace recordings {

namespace {

// Has to agree with the sample time of Recorder, which setupOf leaves at its default: 10 ms, or
// 100 samples a second.
constexpr std::uint64_t s_samples_per_second = 100;
constexpr double s_first_rs_check = 1.2;
constexpr double s_rs_check_step = 0.3;

// Channel k of V unit `unit`: its dipole, earth, drift, noise of its own
// seed and Rs check.
VoltageChannel channelOf(const SurveyPlan& plan, std::size_t unit, std::size_t index) {
    const VoltageUnitPlan& voltageUnit = plan.voltageUnits[unit];
    const auto k = static_cast<double>(index + 1);
    VoltageChannel channel;
    channel.number = index + 1;
    channel.earth = voltageUnit.earths[index];
    channel.disturbances.drift.polynomial = {plan.driftStep * k, plan.driftSlope};
    channel.disturbances.noiseSigma = plan.voltageNoise;
    // Unit 0 takes the seeds from 41, unit 1 from 51. They stay distinct up to ten channels a
    // unit; an eleventh in unit 0 would repeat the 51.
    channel.disturbances.noiseSeed = 40 + 10 * unit + index + 1;
    channel.mEast = voltageUnit.firstM + voltageUnit.dipoleLength * static_cast<double>(index);
    channel.nEast = channel.mEast + voltageUnit.dipoleLength;
    channel.rsCheck = s_first_rs_check + s_rs_check_step * k;
    return channel;
}

SurveySetup setupOf(const SurveyPlan& plan, std::size_t unit) {
    const VoltageUnitPlan& voltageUnit = plan.voltageUnits[unit];
    SurveySetup setup;
    setup.injection.origin = plan.origin;
    setup.injection.period = plan.period;
    setup.injection.waveform = plan.waveform;
    setup.injection.sequences = {{plan.firstSwitch, plan.periods}};
    setup.currentRecorder.start = plan.origin;
    setup.currentRecorder.sampleCount = plan.samples;
    setup.currentRecorder.userSerial = plan.currentUserSerial;
    setup.currentRecorder.serial = plan.currentSerial;
    setup.currentDisturbances.noiseSigma = plan.currentNoise;
    // Copied once the current recorder is filled, so that both share a time base; the lines below
    // then set what differs.
    setup.voltageRecorder = setup.currentRecorder;
    setup.voltageRecorder.start += HighPrecisionTime(voltageUnit.startDelay, 0);
    // A late unit loses the samples of its delay and so stops with the current recorder: 3 s late
    // with 6800 samples planned leaves 6800 − 300 = 6500. The count is unsigned, so the delay may
    // not exceed the planned length.
    setup.voltageRecorder.sampleCount -=
        static_cast<std::uint64_t>(voltageUnit.startDelay) * s_samples_per_second;
    setup.voltageRecorder.userSerial = voltageUnit.userSerial;
    setup.voltageRecorder.serial = voltageUnit.serial;
    setup.voltageRecorder.txCurrent = setup.injection.current;
    for (std::size_t k = 0; k < voltageUnit.earths.size(); ++k)
        setup.channels.push_back(channelOf(plan, unit, k));
    return setup;
}

std::string tarkelRecording(const SurveySetup& setup, const Survey& survey,
                            testsupport::TarkelUnit unit) {
    const Recorder& recorder =
        unit == testsupport::TarkelUnit::Current ? setup.currentRecorder : setup.voltageRecorder;
    return testsupport::encodeTarkelRecording(survey, recorder, unit,
                                              testsupport::tarkelHeaderOf(setup, unit));
}

// "<kind><user>-<serial>@MMDDYY_HHMMSS<extension>" of the recorder's start.
std::string unitFileName(const char* kind, const Recorder& recorder, const char* extension) {
    const std::time_t start = recorder.start.get_timestamp();
    std::tm utc{};
    if (gmtime_r(&start, &utc) == nullptr)
        throw std::out_of_range("a start time past the calendar");
    std::array<char, 16> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%m%d%y_%H%M%S", &utc);
    return kind + std::to_string(recorder.userSerial) + "-" + std::to_string(recorder.serial) +
           "@" + stamp.data() + extension;
}

} // namespace

SurveyPlan noiselessPlan() {
    SurveyPlan plan;
    plan.currentNoise = 0.0;
    plan.voltageNoise = 0.0;
    plan.driftStep = 0.0;
    plan.driftSlope = 0.0;
    return plan;
}

StandardSurvey::StandardSurvey(SurveyPlan plan) : m_plan(std::move(plan)) {
    // Checked before anything is generated: currentRecording and the default arguments of the
    // accessors rely on a unit 0.
    if (m_plan.voltageUnits.empty())
        throw std::invalid_argument("a survey has a voltage recorder at least");
    for (std::size_t unit = 0; unit < m_plan.voltageUnits.size(); ++unit) {
        m_setups.push_back(setupOf(m_plan, unit));
        // Generated from the setup just added, so that index `unit` means the same recorder in
        // both vectors.
        m_surveys.push_back(generate(m_setups.back()));
    }
}

std::string StandardSurvey::currentRecording() const {
    return tarkelRecording(setup(), survey(), testsupport::TarkelUnit::Current);
}

std::string StandardSurvey::voltageRecording(std::size_t unit) const {
    return tarkelRecording(setup(unit), survey(unit), testsupport::TarkelUnit::Voltage);
}

std::vector<std::filesystem::path>
StandardSurvey::writeTarkelFiles(const std::filesystem::path& folder) const {
    std::vector<std::filesystem::path> paths{folder /
                                             unitFileName("in", setup().currentRecorder, ".iab")};
    testsupport::writeBinaryFile(paths.back().string(), currentRecording());
    for (std::size_t unit = 0; unit < voltageUnits(); ++unit) {
        // The name holds serials and start but no unit number: V units starting in the same second
        // need different serials, which the defaults of VoltageUnitPlan do not give.
        paths.push_back(folder / unitFileName("vp", setup(unit).voltageRecorder, ".vmn"));
        testsupport::writeBinaryFile(paths.back().string(), voltageRecording(unit));
    }
    return paths;
}

} // namespace recordings
