/*
 * Loads one TMQ record from a stream and answers queries about it. The constructor reads the
 * fields strictly in file order, so each read depends on the widths of those before it. The
 * version word comes first because its firmware part decides how the configuration is parsed and
 * whether the extension block is read. After that the object is only queried: the getters scale
 * units, shift channel numbers and choose between the V side and the other side through isV. A
 * failed read throws out of the constructor, so no half-read object remains.
 */
#include "readers/jnrloader/TMQ_Data.h"

#include "journal/Journal.h"
#include "readers/jnrloader/JnrFieldReading.h"
#include "readers/jnrloader/JnrSamplingRate.h"

#include <stdexcept>
#include <string>

namespace {

// The version word holds the firmware in its low 24 bits and the unit kind in the top byte:
// 0x01002714 is kind 1 with firmware 10004.
constexpr std::uint32_t s_firmware_mask = 0xFFFFFF;
constexpr std::uint32_t s_last_unit_kind = 2;
// From this firmware on the record carries the extension block.
constexpr std::uint32_t s_extension_firmware = 10004;
constexpr double s_per_unit = 1000.0;
constexpr double s_grid_orientation_shift = 90.0;
constexpr double s_wide_range_volts = 15000.0;
constexpr double s_narrow_range_volts = 6000.0;
// The unit stamps its precise start 37 ms after the sampling began.
constexpr std::int64_t s_precise_start_delay_ms = 37;
constexpr std::int64_t s_tick_ns = 16'000;

std::uint32_t readVersion(std::istream& in) {
    const auto version = readJnrField<std::uint32_t>(in);
    if ((version >> 24) <= s_last_unit_kind)
        return version;
    // Shown as a signed number, so 0xFFFFFFFF appears as -1.
    const std::string decimal = std::to_string(static_cast<std::int32_t>(version));
    Journal::error() << "TMQ_Data::TMQ_Data"
                     << " : Not samrel file (version = " << decimal << ")" << std::endl;
    throw std::runtime_error("Not samrel file (version = " + decimal + ")");
}

} // namespace

// The order of these four calls is the file layout and cannot be changed.
TMQ_Data::TMQ_Data(std::istream& in) {
    readIdentity(in);
    readUnitValues(in);
    readResults(in);
    readCurve(in);
}

void TMQ_Data::readIdentity(std::istream& in) {
    m_version = readVersion(in);
    // Stored in 32 bits, of which the low 16 are kept.
    m_serial = static_cast<std::uint16_t>(readJnrField<std::uint32_t>(in));
    skipJnrBytes(in, 16);
    // The name has a fixed width given by the array's size; resizing the member would shift every
    // later field.
    readJnrBytes(in, m_orig_file.data(), m_orig_file.size());
    m_config = JNR_SequenceHeader(readJnrWords<JNR_SequenceHeader::s_total_file_size>(in), 0,
                                  m_version & s_firmware_mask);
    m_quadrupole = JNR_Quadrupole(readJnrWords<JNR_Quadrupole::s_file_size>(in));
    m_grid = JNR_GridGeo(readJnrWords<JNR_GridGeo::s_file_size>(in));
}

// The type given to each read sets its width in the file, whatever the member's type is. The first
// five fields take 1 + 1 + 2 + 4 + 8 bytes.
void TMQ_Data::readUnitValues(std::istream& in) {
    m_input_range = readJnrField<std::uint8_t>(in);
    m_gain_index = readJnrField<std::uint8_t>(in);
    m_user_serial = readJnrField<std::uint16_t>(in);
    m_gmt_offset = readJnrField<std::int32_t>(in);
    m_gain = readJnrField<double>(in);
    m_offset = readJnrField<double>(in);
    m_status = JnrStatusWord(readJnrField<JnrWord>(in));
    m_v_channel = readJnrField<std::int32_t>(in);
    // Counted from 0 here; trigSyncChannel() returns it counted from 1.
    m_trig_sync_channel = readJnrField<std::uint32_t>(in);
    m_date = readJnrField<std::uint32_t>(in);
    m_trig_offset = readJnrField<std::uint32_t>(in);
    m_overloaded_samples = readJnrField<std::int32_t>(in);
    // Stored without the two stacks that the unit leaves out.
    m_stack_count = std::int64_t{readJnrField<std::int32_t>(in)} + 2;
}

void TMQ_Data::readResults(std::istream& in) {
    m_sp = readJnrField<double>(in);
    m_vp = readJnrField<double>(in);
    m_in = readJnrField<double>(in);
    m_m = readJnrField<double>(in);
    // The number of windows read is the size of m_window_m, which is therefore part of the file
    // layout.
    for (double& m : m_window_m)
        m = readJnrField<double>(in);
    skipJnrBytes(in, 16);
    m_vp_deviation = readJnrField<double>(in);
    m_m_deviation = readJnrField<double>(in);
    m_rs_check = readJnrField<double>(in);
    m_vab = readJnrField<double>(in);
    // These four are 4-byte floats, unlike the doubles before them.
    m_tx_bat = readJnrField<float>(in);
    m_tx_temperature = readJnrField<float>(in);
    m_rx_bat = readJnrField<float>(in);
    m_rx_temperature = readJnrField<float>(in);
    m_tx_version = readJnrField<std::uint32_t>(in);
    // Either way the stream must stand at the curve afterwards. With older firmware the block is
    // passed over and m_extension keeps its default values, which the getters then return.
    if ((m_version & s_firmware_mask) >= s_extension_firmware)
        m_extension = TmqExtension(in);
    else
        skipJnrBytes(in, TmqExtension::s_size);
}

void TMQ_Data::readCurve(std::istream& in) {
    // The size of m_curve sets how many points are read; a stored 2500 becomes 2.5.
    for (float& point : m_curve)
        point = static_cast<float>(readJnrField<float>(in) / s_per_unit);
}

GeographicPoint TMQ_Data::getGridGeo() const {
    const GeoSpec geoSpec = m_grid.get_spec();
    // UTM coordinates need the hemisphere and zone to be located, latitude and longitude do not.
    // Any other type yields a default point, without the stored coordinates.
    switch (geoSpec.get_geo_type()) {
    case GeoSpec::CoordType::LatLong:
        return GeographicPoint(m_grid.get_x(), m_grid.get_y(), m_grid.get_z(), 0.0);
    case GeoSpec::CoordType::Utm:
        return GeographicPoint(geoSpec.get_north_hemisphere(), geoSpec.get_utm_zone(),
                               m_grid.get_x(), m_grid.get_y(), m_grid.get_z(), 0.0);
    default:
        return GeographicPoint();
    }
}

ElectrodeDisposition TMQ_Data::getElectrodeDisposition() const {
    return m_config.getElectrodeDispo();
}

// Comes from the extension block, so firmware before 10004 gives the default here, as in the other
// getters that use m_extension.
double TMQ_Data::waterDepth() const {
    return m_extension.waterDepth;
}

double TMQ_Data::waterResistivity() const {
    return m_extension.waterResistivity;
}

std::uint8_t TMQ_Data::statRegC() const {
    return m_extension.txStatus.statRegC();
}

std::uint8_t TMQ_Data::statRegI() const {
    return m_extension.txStatus.statRegI();
}

std::uint8_t TMQ_Data::statRegP() const {
    return m_extension.txStatus.statRegP();
}

std::uint32_t TMQ_Data::samrelNumber() const {
    return m_extension.samrelNumber;
}

std::uint32_t TMQ_Data::trigSyncChannel() const {
    // A stored 0 is channel 1; the unsigned sum wraps 0xFFFFFFFF to 0.
    return m_trig_sync_channel + 1;
}

std::uint16_t TMQ_Data::spacing10cm() const {
    return m_extension.spacing10cm;
}

std::uint16_t TMQ_Data::offsetSounderCm() const {
    return m_extension.sounderOffsetCm;
}

std::uint16_t TMQ_Data::delayBeforeAcquisition() const {
    return m_extension.delayBeforeAcquisition;
}

// The gain index, like the gain and the offset, belongs to the V side; the other side reports 0.
std::uint8_t TMQ_Data::getGainIndex(bool isV) const {
    return isV ? m_gain_index : 0;
}

bool TMQ_Data::isABused(bool) const {
    return m_quadrupole.get_spec().isABused();
}

bool TMQ_Data::isMNused(bool) const {
    return m_quadrupole.get_spec().isMNused();
}

double TMQ_Data::getGain(bool isV) const {
    return isV ? m_gain : 0.0;
}

double TMQ_Data::getOffset(bool isV) const {
    return isV ? m_offset : 0.0;
}

std::uint32_t TMQ_Data::getTrigSynchro() const {
    return m_config.get_trig_synchro();
}

std::uint32_t TMQ_Data::getTrigOffset() const {
    return m_trig_offset;
}

bool TMQ_Data::isGapFiller(bool isV) const {
    return isV && m_quadrupole.get_spec().get_gap_filler();
}

// One serial number serves both sides, so the argument is ignored.
std::uint16_t TMQ_Data::getSerialNumber(bool) const {
    return m_serial;
}

std::uint16_t TMQ_Data::getUserSerialNumber(bool) const {
    return m_user_serial;
}

DeviceType_t TMQ_Data::getType(bool) const {
    return m_config.getDeviceModel();
}

HighPrecisionTime TMQ_Data::getStartTime(bool) const {
    // Sub-second part in 16 us ticks; 0 means that no precise start is applied.
    const std::uint32_t counter = m_extension.preciseCounter;
    // The GMT offset is in seconds and is taken off the date: 3600 moves the start back one hour.
    // The tick product is computed in 64 bits.
    HighPrecisionTime start = HighPrecisionTime::fromBrasqueTimestamp(static_cast<int>(m_date), 0) +
                              HighPrecisionTime::fromNanoseconds(counter * s_tick_ns) -
                              HighPrecisionTime::s_second * m_gmt_offset;
    // The delay applies only to a precise start: a counter of 62500 adds 1 s and loses 37 ms,
    // 0.963 s in all.
    if (counter != 0)
        start -= HighPrecisionTime::s_millisecond * s_precise_start_delay_ms;
    return start;
}

// A rate code of 0 or above 13 throws from the lookup, at this call and not while the record is
// read.
HighPrecisionTime TMQ_Data::getSampleTime(bool) const {
    return jnrSamplingPeriod(m_config.get_sampling_rate());
}

double TMQ_Data::getRsCheck() const {
    return m_rs_check;
}

double TMQ_Data::getTxCurrent(bool) const {
    // A stored 1500 is returned as 1.5.
    return m_config.get_tx_current() / s_per_unit;
}

int TMQ_Data::getGmtOffset(bool) const {
    return m_gmt_offset;
}

double TMQ_Data::getRxBat(bool) const {
    return m_rx_bat;
}

double TMQ_Data::getRxTemp(bool) const {
    return m_rx_temperature;
}

double TMQ_Data::getTxBat(bool) const {
    return m_tx_bat;
}

double TMQ_Data::getTxTemp(bool) const {
    return m_tx_temperature;
}

int TMQ_Data::getMultiTxKey(bool) const {
    return m_extension.multiTxKey;
}

double TMQ_Data::getMaxRxV(bool) const {
    // Range 0 is the wide one; every other value counts as narrow.
    return m_input_range == 0 ? s_wide_range_volts : s_narrow_range_volts;
}

double TMQ_Data::getGpsX(bool) const {
    return m_grid.get_x();
}

double TMQ_Data::getGpsY(bool) const {
    return m_grid.get_y();
}

double TMQ_Data::getGpsZ(bool) const {
    return m_grid.get_z();
}

GeoSpec TMQ_Data::getGpsSpec(bool) const {
    return m_grid.get_spec();
}

double TMQ_Data::getGridOrientation(bool) const {
    // A stored 90 becomes 0, and values below 90 come out negative.
    return m_grid.get_orientation() - s_grid_orientation_shift;
}

double TMQ_Data::getOffsetX(bool) const {
    return m_grid.get_local_x();
}

double TMQ_Data::getOffsetY(bool) const {
    return m_grid.get_local_y();
}

// Shared by the electrode getters, so the mapping from name to position in the quadrupole is made
// in one place.
const JNR_Geo& TMQ_Data::geo(ElectrodeName electrode) const {
    return m_quadrupole.get_geo(electrodeIndex(electrode));
}

// The stored electrode index; without one, A and B count from 0 and M and N
// from the V channel on.
std::uint64_t TMQ_Data::getElectrodeNum(ElectrodeName electrode) const {
    const std::uint32_t stored = geo(electrode).get_spec().get_elec_index();
    // A stored 0 stands for no index, so it is never returned from here.
    if (stored != 0)
        return stored;
    const std::uint64_t index = electrodeIndex(electrode);
    if (electrode == ElectrodeName::A || electrode == ElectrodeName::B)
        return index;
    // An electrode index of 2 with V channel 3 gives electrode 5.
    return index + static_cast<std::uint64_t>(m_v_channel);
}

// False only for A and B, and only when the last channel carries the current.
bool TMQ_Data::getElectrodeOfV(ElectrodeName electrode) const {
    const bool injecting = electrode == ElectrodeName::A || electrode == ElectrodeName::B;
    return !(injecting && m_config.last_is_I());
}

double TMQ_Data::getElectrodeX(ElectrodeName electrode) const {
    return geo(electrode).get_x();
}

double TMQ_Data::getElectrodeY(ElectrodeName electrode) const {
    return geo(electrode).get_y();
}

double TMQ_Data::getElectrodeZ(ElectrodeName electrode) const {
    return geo(electrode).get_z();
}

double TMQ_Data::getElectrodeDepth(ElectrodeName electrode) const {
    return geo(electrode).get_depth();
}

GeoSpec TMQ_Data::getElectrodeSpec(ElectrodeName electrode) const {
    return geo(electrode).get_spec();
}

double TMQ_Data::getSpontaneousPotential() const {
    // Scaled like the curve points, by 1000; the member keeps the stored value.
    return m_sp / s_per_unit;
}

std::uint64_t TMQ_Data::getChan(bool isV) const {
    if (isV)
        return static_cast<std::uint64_t>(m_v_channel);
    // The current takes the last channel when there is one for it: 5 channels give index 4.
    // Without it the answer is 0.
    return m_config.last_is_I() ? m_config.get_n_channel() - 1 : 0;
}

std::string TMQ_Data::getOrigFile() const {
    // Takes the whole array, so the string always has its full length, including any zero bytes
    // stored after the name.
    return std::string(m_orig_file.begin(), m_orig_file.end());
}

std::string TMQ_Data::getSeqFile() const {
    return m_config.getSeqFile();
}

std::uint64_t TMQ_Data::getOverloadedSamples(bool isV) const {
    // The count belongs to the V side; the other side reports 0.
    return isV ? static_cast<std::uint64_t>(m_overloaded_samples) : 0;
}
