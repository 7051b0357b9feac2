/*
 * Encodes Tarkel pages as strings of 528 bytes and turns generated surveys into whole recordings.
 * The header, data and bare pages are written through a PageWriter, whose buffer starts zeroed, so
 * whatever an encoder leaves unwritten reads as 0. For a survey, the traces are picked and checked
 * first, then the header page is encoded, then the samples are cut into data pages that go through
 * the same page encoder as hand-made ones. A header from tarkelHeaderOf can be passed on to
 * encodeTarkelRecording, which replaces the fields that the recorder determines.
 */
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace {

constexpr std::size_t s_name_size = 11;
constexpr std::size_t s_header_words = 4;
// 528 / 4 = 132 words, of which the page header takes 4, leaving 128 for records.
constexpr std::size_t s_page_words = s_tarkel_page_size / 4;
constexpr std::uint32_t s_counter_limit = 1u << 24;
// The value count has four bits in the control word, so 15 is the largest it can hold.
constexpr std::size_t s_max_values = 15;

// Little-endian writes into a page.
class PageWriter {
public:
    PageWriter() : m_bytes(s_tarkel_page_size, '\0') {}

    // The wider writers all end here, so at() makes a write past the page throw std::out_of_range
    // instead of growing or corrupting the buffer.
    void u8(std::size_t offset, std::uint8_t value) {
        m_bytes.at(offset) = static_cast<char>(value);
    }
    void u16(std::size_t offset, std::uint16_t value) {
        // The cast keeps the low byte: 0x1234 is written as 34, then 12.
        u8(offset, static_cast<std::uint8_t>(value));
        u8(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::size_t offset, std::uint32_t value) {
        u16(offset, static_cast<std::uint16_t>(value));
        u16(offset + 2, static_cast<std::uint16_t>(value >> 16));
    }
    void i16(std::size_t offset, std::int16_t value) {
        u16(offset, static_cast<std::uint16_t>(value));
    }
    void i32(std::size_t offset, std::int32_t value) {
        u32(offset, static_cast<std::uint32_t>(value));
    }
    // The bit pattern is stored, not a converted number: 1.0f becomes 0x3F800000.
    void f32(std::size_t offset, float value) { u32(offset, std::bit_cast<std::uint32_t>(value)); }

    void pageHeader(std::uint8_t ctrl, const std::string& name, std::int32_t date) {
        // Checked before writing, since a twelfth character would run into the date at byte 12. A
        // shorter name is padded with zeros, and one of 11 characters has no terminator.
        if (name.size() > s_name_size)
            throw std::invalid_argument("a Tarkel page name has at most 11 characters");
        u8(0, ctrl);
        for (std::size_t i = 0; i < name.size(); ++i)
            u8(1 + i, static_cast<std::uint8_t>(name[i]));
        i32(12, date);
    }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A record of n values gives n + 1 words, control word first. The limits on the count and the
// counter are enforced by tarkelControlWord.
std::vector<std::uint32_t> recordWords(const TarkelRecord& record) {
    std::vector<std::uint32_t> words{tarkelControlWord(record)};
    for (float value : record.values)
        words.push_back(std::bit_cast<std::uint32_t>(value));
    return words;
}

// The pointers refer into the survey, which must outlive the result. A voltage unit without traces
// gives an empty list, which checkRecordable refuses.
std::vector<const recordings::Trace*> unitTraces(const recordings::Survey& survey,
                                                 TarkelUnit unit) {
    if (unit == TarkelUnit::Current)
        return {&survey.current};
    std::vector<const recordings::Trace*> traces;
    for (const recordings::Trace& trace : survey.voltages)
        traces.push_back(&trace);
    return traces;
}

// Must run before the samples are encoded: the encoding loop reads pps[k] and samples[k] without
// bounds checks up to sampleCount, and the equal lengths required here keep those reads in range.
void checkRecordable(const recordings::Recorder& recorder,
                     const std::vector<const recordings::Trace*>& traces,
                     const std::vector<bool>& pps) {
    if (recorder.sampleTime != HighPrecisionTime::s_hundredth)
        throw std::invalid_argument("a Tarkel unit samples every 10 ms");
    if (recorder.start.get_nanoseconds() != 0)
        throw std::invalid_argument("a Tarkel recording starts on a whole second");
    if (traces.empty() || traces.size() > s_max_values)
        throw std::invalid_argument("a Tarkel unit records 1 to 15 channels");
    for (const recordings::Trace* trace : traces)
        if (trace->samples.size() != recorder.sampleCount)
            throw std::invalid_argument("a trace does not match its recorder");
    if (pps.size() != recorder.sampleCount)
        throw std::invalid_argument("the PPS marks do not match the recorder");
}

// The unit's form of an angle: degrees * 100 + minutes (45.5 gives 4530).
double degreesMinutes(double degrees) {
    // trunc rounds towards zero, so degrees and minutes share a sign: -45.5 gives -4500 - 30 =
    // -4530.
    const double whole = std::trunc(degrees);
    return whole * 100.0 + (degrees - whole) * 60.0;
}

// What the unit writes about itself, its position and its channels' Rs checks.
void fillUnitState(TarkelHeaderPage& header, const recordings::Recorder& recorder,
                   const std::vector<const recordings::Trace*>& traces) {
    // Rounded to the nearest tenth before narrowing: 12.34 V gives 123.
    header.battery = static_cast<std::uint16_t>(std::lround(recorder.batteryVolts * 10.0));
    header.temperature = static_cast<std::int16_t>(std::lround(recorder.temperature));
    header.gpsLatitude = static_cast<float>(degreesMinutes(recorder.gpsLatitude));
    header.gpsLongitude = static_cast<float>(degreesMinutes(recorder.gpsLongitude));
    header.gpsAltitude = static_cast<float>(recorder.gpsAltitude);
    for (std::size_t c = 0; c < header.rs.size(); ++c)
        header.rs[c] = c < traces.size() ? static_cast<float>(traces[c]->rsCheck) : 0.0f;
}

std::pair<float, float> eastOf(double metres) {
    return {static_cast<float>(metres), 0.0f};
}

} // namespace

std::uint32_t tarkelControlWord(const TarkelRecord& record) {
    if (record.values.size() > s_max_values)
        throw std::invalid_argument("a Tarkel record holds at most 15 values");
    if (record.counter >= s_counter_limit)
        throw std::invalid_argument("a Tarkel counter has 24 bits");
    // The shifts bind tighter than the ors. A PPS record with 2 values and counter 5 gives 0x1 |
    // 0x20 | 0x500 = 0x521. The checks above keep the count out of the counter's bits and the
    // counter within the word.
    return (record.pps ? 1u : 0u) | (record.secondFlag ? 2u : 0u) |
           static_cast<std::uint32_t>(record.values.size()) << 4 | record.counter << 8;
}

std::string encodeTarkelHeaderPage(const TarkelHeaderPage& header) {
    PageWriter page;
    page.pageHeader(header.ctrl, header.name, header.date);
    for (std::size_t i = 0; i < header.electrodes.size(); ++i) {
        // Each electrode takes 8 bytes, so the last, at index 12, fills bytes 112 to 119, just
        // before the latitude.
        page.f32(16 + 8 * i, header.electrodes[i].first);
        page.f32(20 + 8 * i, header.electrodes[i].second);
    }
    page.f32(120, header.gpsLatitude);
    page.f32(124, header.gpsLongitude);
    page.f32(128, header.inRx);
    page.u32(132, header.channelCount);
    page.i32(136, header.inputVoltage);
    page.f32(140, header.gmtOffset);
    page.f32(144, header.gpsAltitude);
    page.f32(148, header.move.first);
    page.f32(152, header.move.second);
    page.i32(156, header.dataN10ms);
    page.i32(160, header.config);
    page.i32(164, header.multiTxKey);
    page.i32(168, header.timeSet);
    page.f32(172, header.rs[0]);
    page.f32(176, header.rs[1]);
    page.u16(180, header.battery);
    page.i16(182, header.temperature);
    return page.bytes();
}

std::string encodeTarkelDataPage(const TarkelDataPage& data) {
    std::vector<std::uint32_t> words;
    for (const TarkelRecord& record : data.records) {
        const std::vector<std::uint32_t> encoded = recordWords(record);
        words.insert(words.end(), encoded.begin(), encoded.end());
    }
    words.insert(words.end(), data.extraWords.begin(), data.extraWords.end());
    // The extra words count towards the limit too; exactly 128 words still fit.
    if (words.size() > s_page_words - s_header_words)
        throw std::length_error("the records do not fit in one Tarkel page");
    PageWriter page;
    page.pageHeader(data.ctrl, data.name, data.date);
    // Word i lands at byte 16 + 4 * i, so the 128th ends on the page's last byte.
    for (std::size_t i = 0; i < words.size(); ++i)
        page.u32(4 * (s_header_words + i), words[i]);
    return page.bytes();
}

std::string encodeTarkelBarePage(std::uint8_t ctrl, const std::string& name, std::int32_t date) {
    PageWriter page;
    page.pageHeader(ctrl, name, date);
    return page.bytes();
}

std::string tarkelPageOfBytes(const std::string& bytes) {
    if (bytes.size() > s_tarkel_page_size)
        throw std::length_error("more bytes than one Tarkel page");
    std::string page = bytes;
    page.resize(s_tarkel_page_size, '\0');
    return page;
}

std::vector<TarkelRecord> countingTarkelRecords(std::uint32_t first, std::size_t count,
                                                std::size_t channels) {
    std::vector<TarkelRecord> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The counter after 16777215 is 0, so records made here always pass the control word's
        // limit.
        const std::uint32_t counter = static_cast<std::uint32_t>((first + i) % s_counter_limit);
        records[i].counter = counter;
        // Channels stay distinguishable: counter 12345 gives 2345 on channel 0 and 22345 on
        // channel 2.
        for (std::size_t c = 0; c < channels; ++c)
            records[i].values.push_back(static_cast<float>(counter % 10000 + 10000 * c));
    }
    return records;
}

std::string tarkelFile(const std::vector<std::string>& pages, std::size_t trailingBytes) {
    std::string file;
    for (const std::string& page : pages)
        file += page;
    file.append(trailingBytes, '\x5a');
    return file;
}

void writeBinaryFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test covers both.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::int32_t tarkelUnitDate(const HighPrecisionTime& utc, float gmtOffset) {
    const HighPrecisionTime unitEpoch = HighPrecisionTime::fromBrasqueTimestamp(0, 0);
    // An offset of 5.5 hours gives 19800 seconds, and a negative offset is subtracted.
    const auto offsetSeconds = static_cast<std::int64_t>(gmtOffset * 3600.0f);
    return static_cast<std::int32_t>((utc - unitEpoch).get_timestamp() + offsetSeconds + 1);
}

// The header is taken by value, so the changes made here don't reach the caller's copy.
std::string encodeTarkelRecording(const recordings::Survey& survey,
                                  const recordings::Recorder& recorder, TarkelUnit unit,
                                  TarkelHeaderPage header) {
    const std::vector<const recordings::Trace*> traces = unitTraces(survey, unit);
    const std::vector<bool>& pps =
        unit == TarkelUnit::Current ? survey.currentPps : survey.voltagePps;
    checkRecordable(recorder, traces, pps);

    header.channelCount = static_cast<std::uint32_t>(traces.size());
    header.date = tarkelUnitDate(recorder.start, header.gmtOffset);
    // Also overwrites any GPS position already in the header with the recorder's.
    fillUnitState(header, recorder, traces);
    std::string file = encodeTarkelHeaderPage(header);

    // Whole records only: 2 traces give 128 / 3 = 42 records, and the last two words of the page
    // stay 0. With at most 15 traces this is at least 8, so the loop below always advances.
    const std::size_t perPage = (s_page_words - s_header_words) / (traces.size() + 1);
    TarkelDataPage data;
    data.name = header.name == "RAW_CONFIG" ? "RAW" : header.name;
    // A recorder without samples yields the header page alone.
    for (std::size_t first = 0; first < recorder.sampleCount; first += perPage) {
        // At 100 samples a second, first / 100 is the whole seconds elapsed. With one trace, pages
        // start at samples 0, 64 and 128 and are dated 0, 0 and 1 seconds after the header.
        data.date = header.date + static_cast<std::int32_t>(first / 100);
        data.records.clear();
        // The last page may hold fewer records; the rest of it stays zero.
        for (std::size_t k = first; k < recorder.sampleCount && k < first + perPage; ++k) {
            TarkelRecord record;
            record.pps = pps[k];
            // Wraps to 0 after 2^24 samples, about 46.6 hours at 10 ms.
            record.counter = static_cast<std::uint32_t>(k % s_counter_limit);
            for (const recordings::Trace* trace : traces)
                record.values.push_back(static_cast<float>(trace->samples[k]));
            data.records.push_back(record);
        }
        file += encodeTarkelDataPage(data);
    }
    return file;
}

TarkelHeaderPage tarkelHeaderOf(const recordings::SurveySetup& setup, TarkelUnit unit) {
    TarkelHeaderPage header;
    header.electrodes[0] = eastOf(setup.aEast);
    header.electrodes[1] = eastOf(setup.bEast);
    if (unit == TarkelUnit::Current)
        return header;
    const std::vector<recordings::VoltageChannel>& channels = setup.channels;
    // A, B and n dipoles laid end to end need n + 3 entries, so 10 channels fill all 13.
    if (channels.size() + 3 > header.electrodes.size())
        throw std::invalid_argument(
            "the Tarkel header places the electrodes of at most 10 channels");
    for (std::size_t k = 0; k < channels.size(); ++k) {
        // The comparison is exact, so neighbouring dipoles must give the very same double for
        // their shared electrode.
        if (k > 0 && channels[k].mEast != channels[k - 1].nEast)
            throw std::invalid_argument("the dipoles of a Tarkel unit follow each other");
        // From the second channel on, this rewrites the previous channel's N with the same
        // position; channel 0 fills entries 2 and 3.
        header.electrodes[2 + k] = eastOf(channels[k].mEast);
        header.electrodes[3 + k] = eastOf(channels[k].nEast);
    }
    return header;
}

} // namespace testsupport
