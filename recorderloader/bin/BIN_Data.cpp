#include "recorderloader/bin/BIN_Data.h"

#include "recorderloader/StreamReading.h"
#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/bin/BinArrayCode.h"
#include "recorderloader/tarkel/TarkelFileName.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/model/InjectionFrequencyList.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint16_t s_record_version = 3;
constexpr double s_max_rx_v = 14980.0;

constexpr std::uint8_t s_channel_mask = 0x0F;
constexpr std::uint8_t s_overload_bit = 0x01;
constexpr std::uint8_t s_quiet_bit = 0x04;
constexpr std::uint8_t s_gap_filler_bit = 0x08;

template <class Field, std::size_t N>
void readArray(std::istream& in, std::array<Field, N>& fields) {
    for (Field& field : fields)
        readField(in, field);
}

// A count or a sample position computed in single precision, truncated
// toward zero. The values come from the file: a negative value or no number
// at all gives 0, one beyond the range the largest count.
std::uint64_t truncatedCount(float value) {
    if (!(value > 0.0f))
        return 0;
    if (value >= 18446744073709551616.0f) // 2^64
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

// A duration in ms as 10 ms samples.
std::uint64_t samplesOf(float milliseconds) {
    return truncatedCount(milliseconds / 10.0f);
}

HighPrecisionTime tenMilliseconds() {
    return HighPrecisionTime(0, 10'000'000);
}

} // namespace

BIN_Data::BIN_Data(std::istream& in, const BIN_File& file) {
    readField(in, m_array_code);
    readField(in, m_version);
    if (m_version != s_record_version)
        throw std::runtime_error("bin data version not implemented");
    readFields(in);
    m_valid_windows = countValidIpWindows(m_window_widths);
    m_i_recording = decodeRecording(file, m_i_name_index, false);
    m_v_recording = decodeRecording(file, m_v_name_index, true);
    m_start_time = correctedDate(m_stored_date);
    m_status_run.isGpsEnabled = true;
}

void BIN_Data::readFields(std::istream& in) {
    readField(in, m_period_time_ms);
    readField(in, m_delay_ms);
    readField(in, m_kept_at_12);
    readField(in, m_ignore);
    readArray(in, m_x);
    readArray(in, m_y);
    readArray(in, m_z);
    readField(in, m_spontaneous_potential);
    readField(in, m_polarization_voltage);
    readField(in, m_injected_current);
    readField(in, m_kept_at_76);
    readField(in, m_m);
    readField(in, m_kept_at_84);
    readArray(in, m_window_widths);
    readArray(in, m_window_m);
    readField(in, m_channel_byte);
    readField(in, m_flag_byte);
    readField(in, m_kept_at_250);
    readArray(in, m_orig_file);
    readField(in, m_gps_x);
    readField(in, m_gps_y);
    readField(in, m_stack_count);
    m_stack_count += 2.0f;
    readField(in, m_rs_check);
    float vab = 0.0f;
    readField(in, vab);
    m_status_run.getVAB = vab;
    readField(in, m_tx_bat);
    readField(in, m_rx_bat);
    readField(in, m_temperature);
    readField(in, m_stored_date);
    readField(in, m_i_name_index);
    readField(in, m_v_name_index);
}

// The recording names are joined to the recorded folder and parsed; the
// files themselves are never opened.
BIN_Data::Recording BIN_Data::decodeRecording(const BIN_File& file, std::uint16_t nameIndex,
                                              bool expectVmn) {
    Recording recording;
    bool isVmn = false;
    decodeTarkelFileName(file.getFullPath(nameIndex), recording.serialNumber,
                         recording.userSerialNumber, isVmn, recording.start);
    if (isVmn != expectVmn)
        throw std::runtime_error(expectVmn ? "problem with V file name"
                                           : "problem with I file name");
    return recording;
}

// The meter's clock may be off: a stored date within a day of the start
// written in the V recording's name becomes that start, else one within a
// day of the I recording's.
HighPrecisionTime BIN_Data::correctedDate(double storedDate) const {
    const HighPrecisionTime stored = HighPrecisionTime::convertDateTime(storedDate);
    if (absDiff(stored, m_v_recording.start) < HighPrecisionTime::s_day)
        return m_v_recording.start;
    if (absDiff(stored, m_i_recording.start) < HighPrecisionTime::s_day)
        return m_i_recording.start;
    return stored;
}

const BIN_Data::Recording& BIN_Data::recording(bool isV) const {
    return isV ? m_v_recording : m_i_recording;
}

bool BIN_Data::getIgnore() const {
    return m_ignore != 0;
}

bool BIN_Data::getIgnoreM() const {
    return m_m == 9999.0f;
}

ElectrodeDisposition BIN_Data::getElectrodeDisposition() const {
    return dispositionOfBinArrayCode(m_array_code);
}

double BIN_Data::waterDepth() const {
    return 0.0;
}

double BIN_Data::waterResistivity() const {
    return 0.0;
}

std::uint8_t BIN_Data::statRegC() const {
    return 0;
}

std::uint8_t BIN_Data::statRegI() const {
    return 0;
}

std::uint8_t BIN_Data::statRegP() const {
    return 0;
}

std::uint32_t BIN_Data::samrelNumber() const {
    return 0;
}

std::uint32_t BIN_Data::trigSyncChannel() const {
    return 0;
}

std::uint16_t BIN_Data::spacing10cm() const {
    return 0;
}

std::uint16_t BIN_Data::offsetSounderCm() const {
    return 0;
}

std::uint16_t BIN_Data::delayBeforeAcquisition() const {
    return 0;
}

std::uint8_t BIN_Data::getGainIndex(bool) const {
    return 0;
}

bool BIN_Data::isABused(bool) const {
    return false;
}

bool BIN_Data::isMNused(bool) const {
    return false;
}

double BIN_Data::getGain(bool) const {
    return 0.0;
}

double BIN_Data::getOffset(bool) const {
    return 0.0;
}

std::uint32_t BIN_Data::getTrigSynchro() const {
    return 0;
}

std::uint32_t BIN_Data::getTrigOffset() const {
    return 0;
}

bool BIN_Data::isGapFiller(bool isV) const {
    return isV && (m_flag_byte & s_gap_filler_bit) != 0;
}

std::uint16_t BIN_Data::getSerialNumber(bool isV) const {
    return recording(isV).serialNumber;
}

std::uint16_t BIN_Data::getUserSerialNumber(bool isV) const {
    return recording(isV).userSerialNumber;
}

DeviceType_t BIN_Data::getType(bool) const {
    return DeviceType_t::Samrel;
}

HighPrecisionTime BIN_Data::getStartTime(bool) const {
    return m_start_time;
}

HighPrecisionTime BIN_Data::getSampleTime(bool) const {
    return tenMilliseconds();
}

double BIN_Data::getRsCheck() const {
    return m_rs_check;
}

double BIN_Data::getTxCurrent(bool) const {
    return m_injected_current;
}

int BIN_Data::getGmtOffset(bool) const {
    return 0;
}

double BIN_Data::getRxBat(bool) const {
    return m_rx_bat / 10.0;
}

double BIN_Data::getRxTemp(bool) const {
    return m_temperature;
}

double BIN_Data::getTxBat(bool) const {
    return m_tx_bat / 10.0;
}

double BIN_Data::getTxTemp(bool) const {
    return m_temperature;
}

int BIN_Data::getMultiTxKey(bool) const {
    return 0;
}

double BIN_Data::getMaxRxV(bool) const {
    return s_max_rx_v;
}

double BIN_Data::getGpsX(bool) const {
    return m_gps_x;
}

double BIN_Data::getGpsY(bool) const {
    return m_gps_y;
}

double BIN_Data::getGpsZ(bool) const {
    return 0.0;
}

GeoSpec BIN_Data::getGpsSpec(bool) const {
    return GeoSpec(false, 0, GeoSpec::CoordType::LatLong, false, 0);
}

double BIN_Data::getGridOrientation(bool) const {
    return 0.0;
}

double BIN_Data::getOffsetX(bool) const {
    return 0.0;
}

double BIN_Data::getOffsetY(bool) const {
    return 0.0;
}

// M and N are numbered from the V channel: channel c measures between
// electrodes c + 2 and c + 3.
std::uint64_t BIN_Data::getElectrodeNum(ElectrodeName electrode) const {
    const std::uint64_t index = electrodeIndex(electrode);
    if (electrode == ElectrodeName::A || electrode == ElectrodeName::B)
        return index;
    return index + getChan(true);
}

bool BIN_Data::getElectrodeOfV(ElectrodeName) const {
    return true;
}

double BIN_Data::getElectrodeX(ElectrodeName electrode) const {
    return m_x.at(electrodeIndex(electrode));
}

double BIN_Data::getElectrodeY(ElectrodeName electrode) const {
    return m_y.at(electrodeIndex(electrode));
}

double BIN_Data::getElectrodeZ(ElectrodeName electrode) const {
    return m_z.at(electrodeIndex(electrode));
}

double BIN_Data::getElectrodeDepth(ElectrodeName) const {
    return 0.0;
}

GeoSpec BIN_Data::getElectrodeSpec(ElectrodeName electrode) const {
    return GeoSpec(false, static_cast<unsigned>(electrodeIndex(electrode)),
                   GeoSpec::CoordType::Metric, false, 0);
}

bool BIN_Data::hasSexagesimalGpsLatLong() const {
    return true;
}

bool BIN_Data::hasElecNum(bool) const {
    return false;
}

double BIN_Data::getSpontaneousPotential() const {
    return m_spontaneous_potential;
}

double BIN_Data::getSpontaneousPotentialError() const {
    return 0.0;
}

void BIN_Data::fillStackSampleIndexes(bool, StackBoundaries& boundaries) const {
    boundaries.clear();
}

std::uint64_t BIN_Data::getStart(bool) const {
    return 0;
}

std::uint64_t BIN_Data::getChan(bool isV) const {
    return isV ? m_channel_byte & s_channel_mask : 0;
}

// The record holds no timing of its own: that of the 8 s period stands.
std::uint64_t BIN_Data::getVDelay() const {
    return InjectionFrequencyList::get8s()->getVDelay(tenMilliseconds());
}

std::uint64_t BIN_Data::getVEnd() const {
    return InjectionFrequencyList::get8s()->getVEnd(tenMilliseconds());
}

// The delay, then the end of each valid window, in samples.
void BIN_Data::fillTM(std::vector<std::uint64_t>& boundaries) const {
    boundaries.assign(1, samplesOf(m_delay_ms));
    for (std::size_t window = 0; window < m_valid_windows; ++window)
        boundaries.push_back(boundaries.back() + samplesOf(m_window_widths[window]));
}

void BIN_Data::fillStackData(bool, std::vector<double>& data) const {
    data.clear();
}

void BIN_Data::fillStackError(bool, std::vector<double>& errors) const {
    errors.clear();
}

// An odd stack count gives the positive half the extra stack.
std::uint64_t BIN_Data::getNStack(bool positive) const {
    const std::uint64_t stacks = truncatedCount(m_stack_count);
    return stacks / 2 + (positive ? stacks % 2 : 0);
}

// The stored time is a quarter of the period, in ms.
std::uint64_t BIN_Data::getPeriod(bool) const {
    return truncatedCount(4.0f * m_period_time_ms / 10.0f);
}

double BIN_Data::getPolarizationVoltage(bool positive) const {
    return positive ? m_polarization_voltage : -m_polarization_voltage;
}

double BIN_Data::getInjectedCurrent(bool positive) const {
    return positive ? m_injected_current : -m_injected_current;
}

double BIN_Data::getPolarizationVoltageError(bool) const {
    return 0.0;
}

double BIN_Data::getInjectedCurrentError(bool) const {
    return 0.0;
}

// Chargeabilities are stored in thousandths and measured on the descending
// part only.
double BIN_Data::getIp(bool, bool ascending) const {
    return ascending ? 0.0 : m_m / 1000.0;
}

double BIN_Data::getIpError(bool, bool) const {
    return 0.0;
}

double BIN_Data::getColeColeM(bool, bool) const {
    return 0.0;
}

double BIN_Data::getColeColeTau(bool, bool) const {
    return 0.0;
}

double BIN_Data::getColeColeC(bool, bool) const {
    return 0.0;
}

double BIN_Data::getColeColeMError(bool, bool) const {
    return 0.0;
}

double BIN_Data::getColeColeTauError(bool, bool) const {
    return 0.0;
}

double BIN_Data::getColeColeCError(bool, bool) const {
    return 0.0;
}

void BIN_Data::fillCurve(bool, bool, std::vector<double>& curve) const {
    curve.clear();
}

void BIN_Data::fillCurveError(bool, bool, std::vector<double>& errors) const {
    errors.clear();
}

void BIN_Data::fillMIp(bool, bool ascending, std::vector<double>& values) const {
    values.assign(m_valid_windows, 0.0);
    if (ascending)
        return;
    for (std::size_t window = 0; window < m_valid_windows; ++window)
        values[window] = m_window_m[window] / 1000.0;
}

void BIN_Data::fillMIpError(bool, bool, std::vector<double>& errors) const {
    errors.assign(m_valid_windows, 0.0);
}

bool BIN_Data::getLostPPS() const {
    return false;
}

int BIN_Data::getPPSOffset() const {
    return 0;
}

bool BIN_Data::isNoisy() const {
    return (m_flag_byte & s_quiet_bit) == 0;
}

InjectionType BIN_Data::getInjectionType() const {
    return InjectionType::RhoAndIP;
}

bool BIN_Data::isRXOnly() const {
    return true;
}

std::string BIN_Data::getFrontDetectorName() const {
    return BTFrontDetector::s_type_name;
}

Result_Reader::FilterList BIN_Data::getDataFilters() const {
    return {};
}

std::string BIN_Data::getPSExtractor() const {
    return AlternatingFilter::s_type_name;
}

Result_Reader::FilterList BIN_Data::getPostProcessingFilters() const {
    return {};
}

// All twelve bytes as stored, NULs included.
std::string BIN_Data::getOrigFile() const {
    return std::string(m_orig_file.data(), m_orig_file.size());
}

std::string BIN_Data::getSeqFile() const {
    return {};
}

std::uint64_t BIN_Data::getOverloadedSamples(bool isV) const {
    return isV && (m_flag_byte & s_overload_bit) != 0 ? 1 : 0;
}

StatisticFunctionType BIN_Data::getStatFunction() const {
    return StatisticFunctionType::Average;
}

PolarizationComputeType BIN_Data::getPolarizationComputeType() const {
    return PolarizationComputeType::Standard;
}

MErrorUnit BIN_Data::getMErrorUnit() const {
    return MErrorUnit::Absolute;
}

ResultComputationType BIN_Data::getComputationType() const {
    return ResultComputationType::DeviceComputed;
}
