/*
 * Reads a recording into a list of starts, each a header with its records, and answers the reader
 * interface's questions from that list. The constructors do all the reading: a tag loop turns the
 * stream into starts, and a validation step goes over them before the object can be used. Queries
 * that take a start index reach the list through get_start. Values are converted on request and
 * not while reading: samples and currents are divided by 1000, and times are worked out from
 * dates, counters and the GMT offset.
 */
#include "readers/jnrloader/JNR_File.h"

#include "readers/jnrloader/JnrContinuity.h"
#include "readers/jnrloader/JnrTagLoop.h"
#include "readers/jnrloader/JnrValidation.h"
#include "signalcore/model/CheckedAccess.h"

#include <fstream>
#include <numeric>
#include <stdexcept>

namespace {

// Divisor from stored to returned values: a stored 2500 is returned as 2.5. Being a double, it
// also keeps the division from truncating integers.
constexpr double s_raw_units_per_value = 1000.0;
// One tick of the clock counters, 16 us, so 62500 ticks make one second.
constexpr std::int64_t s_tick_ns = 16'000;
// The unit stamps its precise start 37 ms after the sampling began.
constexpr std::int64_t s_precise_start_delay_ms = 37;

// One shared object that lives until the program ends, so the reference stays valid for the
// constructors and AsI overloads called without a progress argument.
ProgressCallback& noProgress() {
    static DummyProgressCallback s_progress;
    return s_progress;
}

// The comparison is case-sensitive, so ".JNR" is refused. The length is tested first because
// size() - 4 would wrap around for a shorter path.
void checkExtension(const std::string& path) {
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".jnr") != 0)
        throw std::invalid_argument("invalid file: " + path);
}

std::vector<std::uint64_t> indexesBelow(std::uint64_t count) {
    std::vector<std::uint64_t> indexes(count);
    std::iota(indexes.begin(), indexes.end(), std::uint64_t{0});
    return indexes;
}

// The unit's date less the GMT offset, in the unit's 32-bit arithmetic.
HighPrecisionTime unitDate(std::uint32_t date, std::int32_t gmtOffset) {
    // Subtracting as unsigned wraps instead of overflowing, and the result is then read as signed.
    // A date of 10000 with an offset of 3600 gives 6400; an offset of -3600 gives 13600.
    const auto local = static_cast<std::int32_t>(date - static_cast<std::uint32_t>(gmtOffset));
    return HighPrecisionTime::fromBrasqueTimestamp(local, 0);
}

// The time of a record by its own stamp. Under the counter rule the record
// is `counter` sample periods after a sample on a whole second (as the
// first record of a start is), so its date gives the second and the counter
// the position within it; under the clock rule its date and 16 us tick.
// Taken in parts so that no counter and period overflow.
HighPrecisionTime recordTime(const JNR_FileData& record, const JNR_FileHeader& header) {
    const HighPrecisionTime second = unitDate(record.get_start_date(), header.get_gmt_offset());
    const std::int64_t counter = record.get_comp_10ms();
    if (header.get_version() > JnrContinuity::s_last_counter_version)
        return second + HighPrecisionTime::fromNanoseconds(counter * s_tick_ns);
    const std::int64_t secondNs = HighPrecisionTime::s_second.toNanoseconds();
    // Whole seconds in the period do not move the position within a second, so only the remainder
    // is kept.
    const std::int64_t periodNs = header.get_sampling().toNanoseconds() % secondNs;
    // Both factors are below 1e9 in size, so the product stays below 1e18 and fits 64 bits. With a
    // 10 ms period, counter 250 gives 2.5e9 ns, which leaves 500 ms.
    const std::int64_t withinSecond = (counter % secondNs) * periodNs % secondNs;
    // The remainder of a negative number is negative in C++, so a second is added before reducing
    // again: -10 ms becomes 990 ms.
    return second + HighPrecisionTime::fromNanoseconds((withinSecond + secondNs) % secondNs);
}

} // namespace

JNR_File::JNR_File(const std::string& path) : JNR_File(path, noProgress()) {}

JNR_File::JNR_File(const std::string& path, ProgressCallback& progress)
    : IV_File_ReaderImpl<JNR_File>(path) {
    // Comes before the opening, so a wrong extension is refused whether or not the file exists.
    // Both failures are reported as std::invalid_argument.
    checkExtension(path);
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        throw std::invalid_argument("cannot open file " + path);
    read(file, progress);
}

// Reads from a stream the caller has opened. The name is not checked for an extension here and no
// file is opened by it.
JNR_File::JNR_File(std::istream& in, const std::string& name, ProgressCallback& progress)
    : IV_File_ReaderImpl<JNR_File>(name) {
    read(in, progress);
}

JNR_File* JNR_File::AsI(const std::string& path) {
    return AsI(path, noProgress());
}

// The caller owns the returned reader and must delete it. If reading throws, the new expression
// frees the memory and nothing is returned.
JNR_File* JNR_File::AsI(const std::string& path, ProgressCallback& progress) {
    auto* reader = new JNR_File(path, progress);
    // Set after the reading, which it does not affect; isV consults it.
    reader->m_as_I = true;
    return reader;
}

void JNR_File::read(std::istream& in, ProgressCallback& progress) {
    progress.SetBarText(static_cast<unsigned>(IV_File_Reader::s_reading_file_page_text_id));
    progress.SetRange(10000, 0, 1);
    progress.SetPos(0);
    // The starts must be in place before they are validated. Both constructors end with this
    // method, so an exception here means that no reader comes into being.
    m_starts = JnrTagLoop(in, progress, getFileName()).run();
    validateJnrStarts(m_starts);
}

// The reference points into m_starts and is valid only as long as the reader lives.
const JNR_Start& JNR_File::get_start(std::uint64_t start) const {
    return checkedAt(m_starts, start);
}

const JNR_FileHeader& JNR_File::get_header(std::uint64_t start) const {
    return get_start(start).get_header();
}

const std::vector<JNR_FileData>& JNR_File::get_data(std::uint64_t start) const {
    return get_start(start).get_data();
}

const JNR_MeasureConfig& JNR_File::config(std::uint64_t start) const {
    return get_header(start).get_measure_config();
}

// Looks up the start first, then the channel: with 4 channels, 0 to 3 pass and 4 throws
// std::domain_error. The fill methods rely on this before they index into the records.
const JNR_Start& JNR_File::startWithChannel(std::uint64_t start, std::uint64_t channel) const {
    const JNR_Start& found = get_start(start);
    if (channel >= found.get_header().get_measure_config().get_n_channel())
        throw std::domain_error("channel does not exists");
    return found;
}

// Taken from the first start, as are the two serial numbers, so the file needs at least one start.
DeviceType_t JNR_File::getType() const {
    return config(0).getDeviceModel();
}

// Returns the indexes and not a count: three starts give 0, 1, 2. getNChannel does the same for
// channels.
std::vector<std::uint64_t> JNR_File::getNStart() const {
    return indexesBelow(m_starts.size());
}

std::uint16_t JNR_File::getSerialNumber() const {
    return get_header(0).get_serial();
}

std::uint16_t JNR_File::getUserSerialNumber() const {
    return get_header(0).get_user_serial();
}

std::vector<std::uint64_t> JNR_File::getNChannel(std::uint64_t start) const {
    return indexesBelow(getNChannels(start));
}

std::uint64_t JNR_File::getNChannels(std::uint64_t start) const {
    return config(start).get_n_channel();
}

std::uint64_t JNR_File::getNsample(std::uint64_t start) const {
    return get_data(start).size();
}

// The order of the cases matters: without records there is no first record to ask, so the header's
// date is used, and a resumed start goes by its first record's own stamp whatever the version.
// Otherwise counter versions take the first record's date alone, as that record lies on a whole
// second, and later versions use the header's precise counter.
HighPrecisionTime JNR_File::getStartTime(std::uint64_t start) const {
    const JNR_Start& found = get_start(start);
    const JNR_FileHeader& header = found.get_header();
    const std::int32_t gmtOffset = header.get_gmt_offset();
    if (found.get_data().empty())
        return unitDate(header.get_date_time(), gmtOffset);
    if (found.resumed)
        return recordTime(found.get_data().front(), header);
    if (header.get_version() <= JnrContinuity::s_last_counter_version)
        return unitDate(found.get_data().front().get_start_date(), gmtOffset);
    // A precise counter of 12500 is 200 ms; less the 37 ms delay, the start lies 163 ms after the
    // header's date. A counter below 2313 puts it before that date.
    const auto subSecond =
        HighPrecisionTime::fromNanoseconds(header.get_precise_counter() * s_tick_ns);
    return unitDate(header.get_date_time(), gmtOffset) + subSecond -
           HighPrecisionTime::s_millisecond * s_precise_start_delay_ms;
}

HighPrecisionTime JNR_File::getSampleTime(std::uint64_t start) const {
    return get_header(start).get_sampling();
}

SignalCoreContainer JNR_File::getDataContainer(std::uint64_t start) const {
    const std::vector<JNR_FileData>& records = get_data(start);
    const std::uint64_t channels = getNChannels(start);
    // One row per record and one column per channel. Overload flags are not carried over;
    // fillOverload gives them.
    SignalCoreContainer container(records.size(), channels);
    for (std::uint64_t i = 0; i < records.size(); ++i) {
        container.setPPS(i, records[i].get_pps() != 0);
        for (std::uint64_t c = 0; c < channels; ++c)
            container.setData(i, c, records[i].get_data(c) / s_raw_units_per_value);
    }
    return container;
}

void JNR_File::fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) {
    const std::vector<JNR_FileData>& records = startWithChannel(start, channel).get_data();
    // Filled apart and swapped in at the end, so the caller's vector keeps its old content if
    // anything throws. The other fill methods work the same way.
    std::vector<double> values;
    values.reserve(records.size());
    for (const JNR_FileData& record : records)
        values.push_back(record.get_data(channel) / s_raw_units_per_value);
    data.swap(values);
}

void JNR_File::fillOverload(std::uint64_t start, std::uint64_t channel,
                            std::vector<bool>& overloads) {
    const std::vector<JNR_FileData>& records = startWithChannel(start, channel).get_data();
    std::vector<bool> flags;
    flags.reserve(records.size());
    for (const JNR_FileData& record : records)
        flags.push_back(record.get_overload(channel));
    overloads.swap(flags);
}

void JNR_File::fillPPS(std::uint64_t start, std::vector<bool>& pps) {
    // PPS belongs to the record and not to a channel, so only the start is checked.
    const std::vector<JNR_FileData>& records = get_data(start);
    std::vector<bool> flags;
    flags.reserve(records.size());
    for (const JNR_FileData& record : records)
        flags.push_back(record.get_pps() != 0);
    pps.swap(flags);
}

double JNR_File::getRsCheck(std::uint64_t start, std::uint64_t channel) const {
    return get_header(start).get_rs_check(channel);
}

double JNR_File::getTxCurrent(std::uint64_t start) const {
    const JNR_FileHeader& header = get_header(start);
    // The header's own current wins when it is not zero; zero falls back to the configured one.
    // With 0 in the header and 1500 in the configuration, the result is 1.5.
    if (header.get_tx_in() != 0.0)
        return header.get_tx_in() / s_raw_units_per_value;
    return header.get_measure_config().get_tx_current() / s_raw_units_per_value;
}

double JNR_File::getMaxRxV(std::uint64_t start, std::uint64_t channel) const {
    return get_header(start).get_max_rx(channel) / s_raw_units_per_value;
}

std::uint8_t JNR_File::getGainIndex(std::uint64_t start, std::uint64_t channel) const {
    return get_header(start).get_gain(channel);
}

bool JNR_File::isABused(std::uint64_t start, std::uint64_t quadrupole) const {
    return get_header(start).get_quadrupoles(quadrupole).get_spec().isABused();
}

bool JNR_File::isMNused(std::uint64_t start, std::uint64_t quadrupole) const {
    return get_header(start).get_quadrupoles(quadrupole).get_spec().isMNused();
}

double JNR_File::getGain(std::uint64_t start, std::uint64_t channel) const {
    return get_header(start).getGain(channel);
}

double JNR_File::getOffset(std::uint64_t start, std::uint64_t channel) const {
    return get_header(start).getOffset(channel);
}

bool JNR_File::isGapFiller(std::uint64_t start, std::uint64_t quadrupole) const {
    return get_header(start).get_quadrupoles(quadrupole).get_spec().get_gap_filler();
}

// Shared by the electrode getters below: turns the name into an index and returns a reference into
// the header, without a copy.
const JNR_Geo& JNR_File::electrode(std::uint64_t start, std::uint64_t quadrupole,
                                   ElectrodeName name) const {
    return get_header(start).get_quadrupoles(quadrupole).get_geo(electrodeIndex(name));
}

double JNR_File::getElectrodeX(std::uint64_t start, std::uint64_t quadrupole,
                               ElectrodeName name) const {
    return electrode(start, quadrupole, name).get_x();
}

double JNR_File::getElectrodeY(std::uint64_t start, std::uint64_t quadrupole,
                               ElectrodeName name) const {
    return electrode(start, quadrupole, name).get_y();
}

double JNR_File::getElectrodeZ(std::uint64_t start, std::uint64_t quadrupole,
                               ElectrodeName name) const {
    return electrode(start, quadrupole, name).get_z();
}

double JNR_File::getElectrodeDepth(std::uint64_t start, std::uint64_t quadrupole,
                                   ElectrodeName name) const {
    return electrode(start, quadrupole, name).get_depth();
}

GeoSpec JNR_File::getElectrodeSpec(std::uint64_t start, std::uint64_t quadrupole,
                                   ElectrodeName name) const {
    return electrode(start, quadrupole, name).get_spec();
}

bool JNR_File::isV(std::uint64_t start, std::uint64_t channel) const {
    // Fetched before m_as_I is tested, so the start index is looked up for a reader made by AsI
    // too.
    const JNR_MeasureConfig& found = config(start);
    if (m_as_I)
        return false;
    // Only the last channel can be a current, and only when the configuration says so: with 4
    // channels, channel 3 gives false and 0 to 2 give true. Adding 1 to the channel avoids
    // subtracting from a channel count of zero.
    return !found.last_is_I() || channel + 1 != found.get_n_channel();
}
