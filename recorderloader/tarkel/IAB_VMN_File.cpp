/*
 * Offers a Tarkel recording through the common reader interface. The constructors take a path or
 * an open stream, and both ways end in read, where TarkelPageLoop goes through the pages once and
 * leaves a list of starts, each with a header and data pages. The getters work from that list:
 * they find a start by its index and derive times, samples, positions and the device type from it.
 * Questions without an answer in the recording get fixed values. m_is_vmn has to be set before
 * read, which passes it to the loop.
 */
#include "recorderloader/tarkel/IAB_VMN_File.h"

#include "recorderloader/tarkel/TarkelFileName.h"
#include "recorderloader/tarkel/TarkelPageLoop.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace {

// Given to the file stream in place of its default buffer, so that reading page by page takes
// fewer system calls.
constexpr std::size_t s_file_buffer_size = 64 * 1024;
// Below absolute zero in degrees Celsius, so it cannot be mistaken for a reading.
constexpr double s_tx_temperature = -300.0;
// Configuration bits of a V unit's source.
constexpr std::int32_t s_samrel_config_bits = 0xF000E0;
// Bits 16 and 17. They do not overlap with the mask above, which has bits 5 to 7 and 20 to 23.
constexpr std::int32_t s_velst_config_bits = 0x30000;

// The static object lives until the program ends and is shared by all files read without a
// callback. The language makes its first construction happen once, even with several threads.
ProgressCallback& noProgress() {
    static DummyProgressCallback callback;
    return callback;
}

// Makes a file name for data that came from a stream: the serial numbers 12 and 345 of a V unit
// give 12-345.vmn.
std::string streamName(std::uint16_t serialNumber, std::uint16_t userSerialNumber, bool isV) {
    return std::to_string(serialNumber) + "-" + std::to_string(userSerialNumber) +
           (isV ? ".vmn" : ".iab");
}

// Truncated toward zero; values no int holds saturate and NaN gives 0.
int truncateToInt(float value) {
    // NaN has to be caught first: it compares false with both bounds and would reach the cast,
    // which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The lowest int, -2^31, is exact as a float. The highest, 2147483647, is not and would round
    // up to 2^31, so the upper bound is made by negating the lower one.
    constexpr float lowest = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float past = -lowest;
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    // 2^31 itself no longer fits an int, hence >=. The largest float below it, 2147483520,
    // converts without loss.
    if (value >= past)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Header position of an electrode: e for A and B, e + channel for M and N
// (a channel past the positions gives a position past them too).
std::uint64_t positionIndex(std::uint64_t channel, ElectrodeName electrode) {
    const std::uint64_t e = electrodeIndex(electrode);
    if (electrode == ElectrodeName::A || electrode == ElectrodeName::B)
        return e;
    // The channel is capped before the addition, so a huge one cannot wrap the sum round to a
    // valid position. Channel 1 gives the position after that of channel 0 for the same electrode.
    return e + std::min<std::uint64_t>(channel, IAB_VMN_FileHeader::s_positions_n);
}

// The status run of a Tarkel recording holds nothing recorded: every answer
// is 0 or false, except that the GPS is always on and the number of
// injections is unknown (-1).
template <class T> constexpr T statusAnswer(std::string_view getter) {
    // The text is the getter's own name, made by the macro further down. If one of these two
    // getters is renamed and the string here is not, it falls back to 0 or false without any
    // error.
    if (getter == "isGpsEnabled")
        return static_cast<T>(true);
    // If T is unsigned, the cast turns -1 into the largest value of T.
    if (getter == "getNInjection")
        return static_cast<T>(-1);
    return T{};
}

} // namespace

IAB_VMN_File::IAB_VMN_File(const std::string& path, const TarkelClock& clock)
    : IAB_VMN_File(path, noProgress(), clock) {}

IAB_VMN_File::IAB_VMN_File(const std::string& path, ProgressCallback& progress,
                           const TarkelClock& clock)
    : IV_File_ReaderImpl<IAB_VMN_File>(path) {
    // Serial numbers and kind of unit are taken from the file name, before read needs m_is_vmn.
    GetSerials(path, m_serial_number, m_user_serial_number, m_is_vmn);
    // Declared before the stream and so destroyed after it: the stream uses this memory until it
    // is closed.
    std::vector<char> buffer(s_file_buffer_size);
    std::ifstream file;
    // Has to come before open: what it does to a stream already open is left to the library, and
    // the GNU one then ignores it.
    file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    file.open(path, std::ios::binary);
    // A file stream reports a failed open through its state and not by an exception, so it must be
    // asked.
    if (!file.is_open())
        throw std::invalid_argument("cannot open file " + path);
    read(file, progress, clock);
}

IAB_VMN_File::IAB_VMN_File(std::istream& stream, std::uint16_t serialNumber,
                           std::uint16_t userSerialNumber, bool isV, const TarkelClock& clock)
    : IAB_VMN_File(stream, serialNumber, userSerialNumber, isV, noProgress(), clock) {}

// The caller supplies the serial numbers and the kind that the path constructor takes from the
// file name.
IAB_VMN_File::IAB_VMN_File(std::istream& stream, std::uint16_t serialNumber,
                           std::uint16_t userSerialNumber, bool isV, ProgressCallback& progress,
                           const TarkelClock& clock)
    : IV_File_ReaderImpl<IAB_VMN_File>(streamName(serialNumber, userSerialNumber, isV)),
      m_is_vmn(isV), m_serial_number(serialNumber), m_user_serial_number(userSerialNumber) {
    read(stream, progress, clock);
}

void IAB_VMN_File::read(std::istream& stream, ProgressCallback& progress,
                        const TarkelClock& clock) {
    // The clock is read once, so the whole run works with a single instant.
    TarkelPageLoop loop(stream, progress, m_is_vmn, getFileName(), clock.nowSeconds());
    // Assigned when the run has ended. An exception from the run leaves the constructor, so no
    // half-read object comes into being.
    m_starts = loop.run();
}

void IAB_VMN_File::GetSerials(const std::string& path, std::uint16_t& serialNumber,
                              std::uint16_t& userSerialNumber, bool& isVmn) {
    // The decoder also gives a start time, which this overload drops.
    HighPrecisionTime unused;
    decodeTarkelFileName(path, serialNumber, userSerialNumber, isVmn, unused);
}

void IAB_VMN_File::GetSerials(const std::string& path, std::uint16_t& serialNumber,
                              std::uint16_t& userSerialNumber, bool& isVmn,
                              HighPrecisionTime& start) {
    decodeTarkelFileName(path, serialNumber, userSerialNumber, isVmn, start);
}

// The shared way to a start for the methods below, so the index is checked in one place.
const TarkelStart& IAB_VMN_File::startAt(std::uint64_t start) const {
    return checkedAt(m_starts, start);
}

const TarkelStart& IAB_VMN_File::startWithChannel(std::uint64_t start,
                                                  std::uint64_t channel) const {
    // The start is looked up before the channel is compared, so a wrong start is reported first.
    // Callers can then loop over the rows without checking the channel again.
    const TarkelStart& found = startAt(start);
    if (channel >= found.channelCount())
        throw std::domain_error("channel does not exists");
    return found;
}

const IAB_VMN_FileHeader& IAB_VMN_File::getHeader(std::uint64_t start) const {
    return startAt(start).header();
}

const IAB_VMN_FileData& IAB_VMN_File::getData(std::uint64_t start, std::uint64_t page) const {
    return checkedAt(startAt(start).pages(), page);
}

std::uint64_t IAB_VMN_File::getNData(std::uint64_t start) const {
    return startAt(start).pages().size();
}

DeviceType_t IAB_VMN_File::getType() const {
    if (!m_is_vmn)
        return DeviceType_t::ITarkel;
    // Without a start there is no header to read the configuration from, and front() on an empty
    // vector would be undefined.
    if (m_starts.empty())
        return DeviceType_t::VTarkel;
    // The first start decides for the whole recording; the configuration of later starts is not
    // looked at.
    const std::int32_t config = m_starts.front().header().get_config();
    // The order matters when bits of both masks are set: 0x10020 has bit 5 and bit 16, and gives
    // Samrel.
    if ((config & s_samrel_config_bits) != 0)
        return DeviceType_t::Samrel;
    if ((config & s_velst_config_bits) != 0)
        return DeviceType_t::Velst;
    return DeviceType_t::VTarkel;
}

std::vector<std::uint64_t> IAB_VMN_File::getNStart() const {
    // The result is the list of valid start indexes, not a count: three starts give 0, 1, 2, and
    // no start gives an empty list.
    std::vector<std::uint64_t> indexes(m_starts.size());
    std::iota(indexes.begin(), indexes.end(), std::uint64_t{0});
    return indexes;
}

std::vector<std::uint64_t> IAB_VMN_File::getNChannel(std::uint64_t start) const {
    // With parentheses the number is the vector's size; with braces it would become its one
    // element.
    std::vector<std::uint64_t> indexes(getNChannels(start));
    std::iota(indexes.begin(), indexes.end(), std::uint64_t{0});
    return indexes;
}

std::uint64_t IAB_VMN_File::getNChannels(std::uint64_t start) const {
    return startAt(start).channelCount();
}

std::uint64_t IAB_VMN_File::getNsample(std::uint64_t start) const {
    return startAt(start).sampleCount();
}

HighPrecisionTime IAB_VMN_File::getStartTime(std::uint64_t start) const {
    const TarkelStart& found = startAt(start);
    // The GMT offset and the second are taken off the decoded instant, which
    // is the same as taking them off the device seconds, without overflow.
    const auto date = static_cast<std::int32_t>(found.header().get_header().get_date());
    // The offset is widened to 64 bits before the 1 is added, as getGmtOffset can return the
    // largest int. An offset of two hours takes 7200 + 1 = 7201 seconds off.
    const HighPrecisionTime offset(std::int64_t{getGmtOffset(start)} + 1, 0);
    HighPrecisionTime time = HighPrecisionTime::fromBrasqueTimestamp(date, 0) - offset;
    // A start without data has no first counter. Otherwise the time moves on to the first sample
    // held: a counter of 250 adds 250 hundredths, that is 2.5 seconds.
    if (found.hasData())
        time += getSampleTime(start) * static_cast<std::int64_t>(found.firstCounter());
    return time;
}

// The sampling step is fixed, so the start is neither used nor checked.
HighPrecisionTime IAB_VMN_File::getSampleTime(std::uint64_t) const {
    return HighPrecisionTime::s_hundredth;
}

SignalCoreContainer IAB_VMN_File::getDataContainer(std::uint64_t start) const {
    const TarkelStart& found = startAt(start);
    const std::uint64_t channels = found.channelCount();
    SignalCoreContainer container(found.sampleCount(), channels);
    // Runs on across the pages while r begins again at 0 on each: after a first page of 64 rows,
    // row 3 of the second is sample 67. The rows of all pages together must come to sampleCount(),
    // which sized the container.
    std::uint64_t sample = 0;
    for (const IAB_VMN_FileData& page : found.pages()) {
        for (std::size_t r = 0; r < page.dataSize(); ++r, ++sample) {
            container.setPPS(sample, page.hasPPS(r));
            for (std::uint64_t c = 0; c < channels; ++c)
                container.setData(sample, c, page.value(r, c));
        }
    }
    return container;
}

void IAB_VMN_File::fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) {
    const TarkelStart& found = startWithChannel(start, channel);
    // The values are gathered in a local vector and swapped in at the end. If the lookup or the
    // reading throws, the caller's vector stays as it was; otherwise its old content is replaced,
    // not added to.
    std::vector<double> values(found.sampleCount());
    auto out = values.begin();
    for (const IAB_VMN_FileData& page : found.pages())
        for (std::size_t r = 0; r < page.dataSize(); ++r)
            *out++ = page.value(r, channel);
    data.swap(values);
}

void IAB_VMN_File::fillOverload(std::uint64_t start, std::uint64_t channel,
                                std::vector<bool>& overloads) {
    // Goes through pages and rows in the same order as fillData, so entry i here belongs to value
    // i there. The result is swapped in at the end in the same way.
    const TarkelStart& found = startWithChannel(start, channel);
    std::vector<bool> flags(found.sampleCount());
    std::size_t sample = 0;
    for (const IAB_VMN_FileData& page : found.pages())
        for (std::size_t r = 0; r < page.dataSize(); ++r)
            flags[sample++] = page.isOverloaded(r, channel);
    overloads.swap(flags);
}

// The PPS mark belongs to a whole row and not to a channel, so the start alone is looked up.
void IAB_VMN_File::fillPPS(std::uint64_t start, std::vector<bool>& pps) {
    const TarkelStart& found = startAt(start);
    std::vector<bool> flags(found.sampleCount());
    std::size_t sample = 0;
    for (const IAB_VMN_FileData& page : found.pages())
        for (std::size_t r = 0; r < page.dataSize(); ++r)
            flags[sample++] = page.hasPPS(r);
    pps.swap(flags);
}

double IAB_VMN_File::getRsCheck(std::uint64_t start, std::uint64_t channel) const {
    return getHeader(start).get_rs(channel);
}

double IAB_VMN_File::getTxCurrent(std::uint64_t start) const {
    return getHeader(start).get_in_rx();
}

// The header holds one maximum for the start, so every channel gets the same answer.
double IAB_VMN_File::getMaxRxV(std::uint64_t start, std::uint64_t) const {
    return getHeader(start).get_max_rx();
}

// The unnamed parameters here and in the fixed answers below are not checked: an index past the
// end gets the same answer as a valid one.
std::uint8_t IAB_VMN_File::getGainIndex(std::uint64_t, std::uint64_t) const {
    return 0;
}

bool IAB_VMN_File::isABused(std::uint64_t, std::uint64_t) const {
    return false;
}

bool IAB_VMN_File::isMNused(std::uint64_t, std::uint64_t) const {
    return true;
}

double IAB_VMN_File::getGain(std::uint64_t, std::uint64_t) const {
    return 0.0;
}

double IAB_VMN_File::getOffset(std::uint64_t, std::uint64_t) const {
    return 0.0;
}

std::uint32_t IAB_VMN_File::getTrigSynchro(std::uint64_t) const {
    return 0;
}

std::uint32_t IAB_VMN_File::getTrigOffset(std::uint64_t) const {
    return 0;
}

// Defines one getter for an entry of the status list. #name turns the method's name into the text
// by which statusAnswer picks the value, and type is both the return type and the template
// argument.
#define IAB_VMN_DEFINE_GETTER(type, name)                                                          \
    type IAB_VMN_File::name(std::uint64_t) const {                                                 \
        return statusAnswer<type>(#name);                                                          \
    }
// The list macro applies the definition above to each of its entries, so a getter added to the
// list gets its body here without further code.
SIGNALCORE_STATUS_GETTERS(IAB_VMN_DEFINE_GETTER)
#undef IAB_VMN_DEFINE_GETTER

std::uint8_t IAB_VMN_File::statRegC(std::uint64_t) const {
    return 0;
}

std::uint8_t IAB_VMN_File::statRegI(std::uint64_t) const {
    return 0;
}

std::uint8_t IAB_VMN_File::statRegP(std::uint64_t) const {
    return 0;
}

bool IAB_VMN_File::isGapFiller(std::uint64_t, std::uint64_t) const {
    return false;
}

// The header holds hours, possibly with a fraction: 5.5 gives 19800 seconds and -3.5 gives -12600.
// A value out of range is brought into int by truncateToInt.
int IAB_VMN_File::getGmtOffset(std::uint64_t start) const {
    return truncateToInt(getHeader(start).get_gmt_offset() * 3600.0f);
}

double IAB_VMN_File::getRxBat(std::uint64_t start) const {
    // The header holds tenths, so 124 gives 12.4; the divisor is a double so that the fraction is
    // kept.
    return getHeader(start).get_bat() / 10.0;
}

double IAB_VMN_File::getRxTemp(std::uint64_t start) const {
    return getHeader(start).get_temp();
}

double IAB_VMN_File::getTxBat(std::uint64_t) const {
    return 0.0;
}

double IAB_VMN_File::getTxTemp(std::uint64_t) const {
    return s_tx_temperature;
}

int IAB_VMN_File::getMultiTxKey(std::uint64_t start) const {
    return getHeader(start).get_multi_tx_key();
}

// X is the latitude and Y the longitude, so callers that draw a map with east along x must swap
// them.
double IAB_VMN_File::getGpsX(std::uint64_t start) const {
    return getHeader(start).get_gps_lat();
}

double IAB_VMN_File::getGpsY(std::uint64_t start) const {
    return getHeader(start).get_gps_long();
}

double IAB_VMN_File::getGpsZ(std::uint64_t start) const {
    return getHeader(start).get_gps_altitude();
}

GeoSpec IAB_VMN_File::getGpsSpec(std::uint64_t) const {
    return GeoSpec(false, 0, GeoSpec::CoordType::LatLong, false, 0);
}

double IAB_VMN_File::getGridOrientation(std::uint64_t) const {
    return 0.0;
}

double IAB_VMN_File::getOffsetX(std::uint64_t start) const {
    return getHeader(start).get_move().first;
}

double IAB_VMN_File::getOffsetY(std::uint64_t start) const {
    return getHeader(start).get_move().second;
}

// The reference leads into the header kept in m_starts and must not be used after this object is
// gone. A and B give the same position for every channel of a start.
const IAB_VMN_FileHeader::Pair& IAB_VMN_File::electrodePosition(std::uint64_t start,
                                                                std::uint64_t channel,
                                                                ElectrodeName electrode) const {
    return getHeader(start).get_electrodes_offsets(positionIndex(channel, electrode));
}

double IAB_VMN_File::getElectrodeX(std::uint64_t start, std::uint64_t channel,
                                   ElectrodeName electrode) const {
    return electrodePosition(start, channel, electrode).first;
}

double IAB_VMN_File::getElectrodeY(std::uint64_t start, std::uint64_t channel,
                                   ElectrodeName electrode) const {
    return electrodePosition(start, channel, electrode).second;
}

// The header keeps electrode positions as pairs of x and y, so there is no height to return.
double IAB_VMN_File::getElectrodeZ(std::uint64_t, std::uint64_t, ElectrodeName) const {
    return 0.0;
}

double IAB_VMN_File::getElectrodeDepth(std::uint64_t, std::uint64_t, ElectrodeName) const {
    return 0.0;
}

GeoSpec IAB_VMN_File::getElectrodeSpec(std::uint64_t, std::uint64_t channel,
                                       ElectrodeName electrode) const {
    // This is the same index as in electrodePosition, so number and position belong together. The
    // cap in positionIndex keeps it small enough for the cast to unsigned. The start is not
    // checked.
    const auto index = static_cast<unsigned>(positionIndex(channel, electrode));
    return GeoSpec(false, index, GeoSpec::CoordType::Metric, false, 0);
}

bool IAB_VMN_File::hasSexagesimalGpsLatLong() const {
    return true;
}

// The kind belongs to the unit that made the recording, so it is the same for all starts and
// channels.
bool IAB_VMN_File::isV(std::uint64_t, std::uint64_t) const {
    return m_is_vmn;
}

bool IAB_VMN_File::hasElecNum(std::uint64_t) const {
    return false;
}

ElectrodeDisposition IAB_VMN_File::getElectrodeDisposition(std::uint64_t) const {
    return ElectrodeDisposition::Unknown;
}

bool IAB_VMN_File::isTxUsed(std::uint64_t) const {
    return !m_is_vmn;
}
