#pragma once

// Tarkel recordings for the reader tests, written byte by byte from the
// page tables: a recording is a bare sequence of 528-byte pages, each
// opened by a 16-byte page header (ctrl byte, 11-byte name, int32 date),
// all little-endian.
//
//   using namespace testsupport;
//   TarkelHeaderPage header;                 // 'C', "RAW_CONFIG", 1 channel
//   TarkelDataPage data;                     // 'R', "RAW"
//   data.records = countingTarkelRecords(0, 64, 1);
//   std::istringstream in(tarkelFile({encodeTarkelHeaderPage(header),
//                                     encodeTarkelDataPage(data)}));

#include "platform/chronokit/HighPrecisionTime.h"
#include "testsupport/recordings/Recordings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

constexpr std::size_t s_tarkel_page_size = 528;

// Every field of a file-header page, by its place in the page.
struct TarkelHeaderPage {
    std::uint8_t ctrl = 'C';                              // byte 0
    std::string name = "RAW_CONFIG";                      // bytes 1-11
    std::int32_t date = 0;                                // bytes 12-15
    std::array<std::pair<float, float>, 13> electrodes{}; // bytes 16-119 (x, y)
    float gpsLatitude = 0.0f;                             // bytes 120-123
    float gpsLongitude = 0.0f;                            // bytes 124-127
    float inRx = 0.0f;                                    // bytes 128-131
    std::uint32_t channelCount = 1;                       // bytes 132-135
    std::int32_t inputVoltage = 1;                        // bytes 136-139
    float gmtOffset = 0.0f;                               // bytes 140-143, hours
    float gpsAltitude = 0.0f;                             // bytes 144-147
    std::pair<float, float> move{};                       // bytes 148-155
    std::int32_t dataN10ms = 0;                           // bytes 156-159
    std::int32_t config = 0;                              // bytes 160-163
    std::int32_t multiTxKey = 0;                          // bytes 164-167
    std::int32_t timeSet = 0;                             // bytes 168-171
    std::array<float, 2> rs{};                            // bytes 172-179
    std::uint16_t battery = 0;                            // bytes 180-181
    std::int16_t temperature = 0;                         // bytes 182-183
};

// One sample record: a control word (bit 0 PPS, bit 1 second flag, bits
// 4-7 the value count, bits 8-31 the counter) and one float per value.
struct TarkelRecord {
    bool pps = false;
    bool secondFlag = false;
    std::uint32_t counter = 0; // below 2^24
    std::vector<float> values; // at most 15
};

struct TarkelDataPage {
    std::uint8_t ctrl = 'R';
    std::string name = "RAW";
    std::int32_t date = 0;
    std::vector<TarkelRecord> records;     // packed from word 4
    std::vector<std::uint32_t> extraWords; // written right after the records
};

// The control word of a record.
std::uint32_t tarkelControlWord(const TarkelRecord& record);

// Throw std::invalid_argument for a name of more than 11 characters, a
// record of more than 15 values or a counter of 2^24 or more, and
// std::length_error when the words do not fit in the page.
std::string encodeTarkelHeaderPage(const TarkelHeaderPage& header);
std::string encodeTarkelDataPage(const TarkelDataPage& page);
// A page with a page header and zeros after it.
std::string encodeTarkelBarePage(std::uint8_t ctrl, const std::string& name, std::int32_t date);
// A page that begins with the given bytes and is zero after them.
std::string tarkelPageOfBytes(const std::string& bytes);

// Records with the counters first, first + 1, ... (modulo 2^24); value c
// of counter k is (k % 10000) + 10000 * c.
std::vector<TarkelRecord> countingTarkelRecords(std::uint32_t first, std::size_t count,
                                                std::size_t channels);

// The pages one after the other, then `trailingBytes` bytes of a page that
// the recording did not finish.
std::string tarkelFile(const std::vector<std::string>& pages, std::size_t trailingBytes = 0);
void writeBinaryFile(const std::string& path, const std::string& bytes);

// The date a unit stamps for a UTC time: the units count local time
// (UTC + gmt offset, the offset taken as float hours * 3600 truncated to
// whole seconds) from 1989-12-31 23:00 UTC, and their start date is one
// second ahead of the first sample, which the reader takes off again.
std::int32_t tarkelUnitDate(const HighPrecisionTime& utc, float gmtOffset);

enum class TarkelUnit { Current, Voltage };

// A generated recording as the unit writes it: the header page, then data
// pages of 128 / (n + 1) records with counters from 0, each value
// float(sample) and the PPS marks of the unit's trace(s). The header's date
// and channel count come from the recording, its battery (tenths of a
// volt, rounded) and temperature (whole degrees, rounded) from the
// recorder, its two Rs check fields from the first two traces (a unit of
// more channels keeps no Rs check of the others, a unit of one leaves the
// second 0); every other field is as given. The data pages are named "RAW"
// under a "RAW_CONFIG" header, else after the header. The recorder must
// sample every 10 ms from a whole second; the reader then gives
// recorder.start as the start time.
std::string encodeTarkelRecording(const recordings::Survey& survey,
                                  const recordings::Recorder& recorder, TarkelUnit unit,
                                  TarkelHeaderPage header);

// The electrode positions (metres east, y = 0) that a unit of the survey
// writes in its header: A and B at entries 0 and 1, and for a V unit the M
// of channel k at entry 2 + k and its N at entry 3 + k, so the dipoles of
// a unit follow each other (N of one, M of the next). Throws
// std::invalid_argument for a V unit of more channels than the header
// holds or whose dipoles do not follow each other.
TarkelHeaderPage tarkelHeaderOf(const recordings::SurveySetup& setup, TarkelUnit unit);

} // namespace testsupport
