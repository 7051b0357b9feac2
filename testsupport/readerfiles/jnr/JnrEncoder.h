#pragma once

// JNR recordings for the reader tests, written byte by byte from the layout
// and bit-packing tables of the format; they share no code with the reader.
// Every field is settable; the defaults describe a valid start of a Samrel
// quosh with two V channels sampled every 10 ms.
//
//   using namespace jnrfiles;
//   JnrHeaderBlock header;                    // long header, counter rule
//   std::string file = jnrStartBlock(header) +
//                      jnrRecords(countingJnrRecords(0, 5, 2)) +
//                      jnrFooterBlock(header);

#include "platform/chronokit/HighPrecisionTime.h"
#include "testsupport/recordings/Recordings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jnrfiles {

using Word = std::uint64_t;

// Version words: short and long headers, and the last version of the
// counter rule (firmware 10134).
constexpr std::uint32_t s_short_version = 0x10000001;
constexpr std::uint32_t s_first_long_version = 0x10000002;
constexpr std::uint32_t s_last_counter_version = 302000022;

// A version word of the given kind (high byte) and firmware (low 24 bits).
constexpr std::uint32_t jnrVersion(std::uint32_t kind, std::uint32_t firmware) {
    return kind << 24 | firmware;
}

// The 18-word measure configuration, field by field (word, bits).
struct JnrMeasureConfigFields {
    std::uint8_t filter = 0;         // 0: 0-2
    std::uint8_t trigSynchro = 0;    // 0: 3-7
    std::uint8_t samplingRate = 10;  // 0: 8-11 (10 ms)
    std::uint8_t vabRequest = 0;     // 0: 12-15
    std::uint8_t vmnRequest = 0;     // 0: 16-18
    std::uint8_t txRegulation = 0;   // 0: 19-21
    std::uint8_t typeTxRx = 1;       // 0: 22-23
    std::uint8_t signalLength = 0;   // 0: 24-26
    std::uint8_t timeMode = 0;       // 0: 27-29
    std::uint8_t sequenceType = 0;   // 0: 32-34
    std::uint8_t synchroType = 0;    // 0: 35-37
    bool autoGain = false;           // 0: 38
    bool mppUnit = false;            // 0: 39
    std::uint8_t electrodeArray = 0; // 0: 40-43, from firmware 10107 40-45
    // 0: 44-45 below firmware 10107, 56-58 below 10204, 46-47 from 10204.
    std::uint8_t autoManSetting = 0;
    std::uint8_t channelLayout = 0;         // 0: 48-50
    std::uint8_t deviceCode = 1;            // 0: 51-54
    std::uint32_t time = 200;               // 1 lo, hundredths
    std::uint32_t vDelay = 20;              // 1 hi
    std::uint32_t mDelay = 10;              // 2 lo
    std::array<std::int32_t, 20> windows{}; // 2 hi, 3 lo, 3 hi, ..., 12 lo
    float txCurrent = 0.0f;                 // 12 hi
    float vabMaxTx = 0.0f;                  // 13 lo
    std::uint32_t storedChannels = 2;       // 13 hi
    std::int32_t crenMin = 0;               // 14 lo
    std::int32_t crenMax = 0;               // 14 hi
    double crenRho = 0.0;                   // 15
    double crenMpp = 0.0;                   // 16
};

// Words 18-33 of the sequence header; the firmware places the skipped
// electrodes (30 bits 0-15 below 10004, 27 bits 16-31 below 10107, 28 bits
// 16-31 from 10107) and the injection count (30 lo from 10004).
struct JnrSequenceFields {
    std::string directory;                // 18-19, 16 bytes
    std::string file;                     // 20-23, 32 bytes
    std::int32_t quadripolesMeasured = 0; // 24 hi
    std::int32_t quadripoles = 0;         // 25 lo
    std::int32_t remoteQuadripoles = 0;   // 25 hi
    std::int32_t firstQuadripole = 0;     // 26 lo
    std::int32_t lastQuadripole = 0;      // 26 hi
    std::uint16_t electrodes = 0;         // 27 0-15
    std::int16_t firstElectrode = 0;      // 27 32-47
    std::int16_t lastElectrode = 0;       // 28 0-15
    std::uint16_t skippedElectrodes = 0;
    std::int32_t gapFillers = 0;         // 28 hi
    std::int32_t injectionMin = 0;       // 29 lo
    std::int32_t skippedQuadripoles = 0; // 29 hi
    std::int32_t injections = 0;         // 30 lo, from 10004
    float spacing = 0.0f;                // 30 hi
};

struct JnrGeoSpecFields {
    bool unusedNode = false;     // bit 0
    std::uint8_t coordType = 1;  // bits 1-3
    bool south = false;          // bit 7
    std::uint16_t utmZone = 0;   // bits 16-31
    std::uint16_t electrode = 0; // bits 32-47
};

struct JnrGeoFields {
    double x = 0.0, y = 0.0, z = 0.0, depth = 0.0;
    JnrGeoSpecFields geoSpec;
};

struct JnrQuadrupoleFields {
    std::array<JnrGeoFields, 4> electrodes{}; // A, B, M, N
    bool gapFiller = false;                   // geoSpec bit 0
    bool abUsed = false;                      // geoSpec bit 1
    bool mnUsed = false;                      // geoSpec bit 2
};

struct JnrGridFields {
    double x = 0.0, y = 0.0, z = 0.0, orientation = 0.0;
    JnrGeoSpecFields geoSpec;
    double localX = 0.0, localY = 0.0;
};

struct JnrTxStatusFields {
    std::uint8_t regC = 0, regI = 0, regP = 0; // bits 0-7, 8-15, 16-23
    bool emergency = false;                    // 24
    bool overCurrent = false;                  // 25
    bool openLine = false;                     // 26
    bool overHeat = false;                     // 27
    bool lowBattery = false;                   // 28
};

struct JnrType2Fields {
    std::uint8_t channelCapacity = 0; // 0-4
    std::uint8_t computeFilter = 0;   // 5-7
    bool synchroPps = false;          // 8
    std::uint8_t cycleMode = 0;       // 9-12
    std::uint8_t txRegulation = 0;    // 13-15
    std::uint16_t samplingTimeMs = 0; // 16-31
    std::uint16_t samplingFreq = 0;   // 32-47
    std::uint16_t fileNumber = 0;     // 48-63
};

struct JnrType2Requests {
    std::uint8_t vabRequest = 0;       // 4-7
    std::uint8_t vmnRequest = 0;       // 8-10
    std::uint16_t cycleDurationMs = 0; // 16-31
};

// A start-header or footer block; the version word chooses the layout.
struct JnrHeaderBlock {
    std::uint32_t version = jnrVersion(0x10, 10100);
    std::uint32_t recorderType = 0;
    std::uint32_t date = 1'000'000'000;
    std::uint32_t trigOffset = 0;
    std::uint16_t serial = 3456;
    std::uint16_t userSerial = 12;
    std::string directory = "SURVEY";
    std::string fileName = "LINE1.JNR";
    JnrMeasureConfigFields config;
    JnrSequenceFields sequence; // long header only
    std::array<JnrQuadrupoleFields, 20> quadrupoles{};
    JnrGridFields grid;
    std::array<double, 20> rsCheck{};
    double txIn = 0.0;
    double txVab = 0.0;
    float txBattery = 0.0f, txTemperature = 0.0f, rxBattery = 0.0f, rxTemperature = 0.0f;
    std::array<std::uint8_t, 20> inputRange{};
    std::array<std::uint8_t, 20> gainIndex{};
    std::array<double, 20> gain{};   // long header only
    std::array<double, 20> offset{}; // long header only
    Word status = 0;                 // long header only
    std::int32_t gmtOffset = 0;
    JnrTxStatusFields txStatus;
    JnrType2Fields type2;
    std::uint32_t recordingTime = 0;
    JnrType2Requests requests;
    std::uint32_t cycleCount = 0;
    std::uint32_t txVersion = 0;      // long header only
    std::uint32_t preciseCounter = 0; // long header only
};

// One data record (tag 3, or tag 4 when the last value is the extra one).
struct JnrRecord {
    std::uint32_t date = 1'000'000'000;
    std::int32_t counter = 0; // stored as counter + 1
    std::uint8_t pps = 0;
    std::vector<double> values; // raw units
    bool extraValue = false;
    // Stored in place of the channel count (values minus the extra one).
    std::optional<std::uint16_t> announcedChannels;
};

Word encodeGeoSpec(const JnrGeoSpecFields& geoSpec);
std::array<Word, 5> encodeGeo(const JnrGeoFields& geo);
std::array<Word, 21> encodeQuadrupole(const JnrQuadrupoleFields& quadrupole);
std::array<Word, 7> encodeGrid(const JnrGridFields& grid);
std::array<Word, 18> encodeMeasureConfig(const JnrMeasureConfigFields& config,
                                         std::uint32_t firmware);
std::array<Word, 34> encodeSequenceHeader(const JnrMeasureConfigFields& config,
                                          const JnrSequenceFields& sequence,
                                          std::uint32_t firmware);
std::uint32_t encodeTxStatus(const JnrTxStatusFields& status);
Word encodeType2(const JnrType2Fields& fields);
std::uint32_t encodeType2Requests(const JnrType2Requests& requests);

// The block without its tag: 4092 bytes for a short version word, 6140 for a
// long one, each field at its offset and zeros elsewhere.
std::string encodeJnrHeaderBlock(const JnrHeaderBlock& header);
// The record body without its tag.
std::string encodeJnrRecordBody(const JnrRecord& record);

// Pieces of a file, each with its tag.
std::string jnrTag(std::uint32_t tag);
std::string jnrStartBlock(const JnrHeaderBlock& header);
std::string jnrFooterBlock(const JnrHeaderBlock& header);
std::string jnrRecord(const JnrRecord& record);
std::string jnrRecords(const std::vector<JnrRecord>& records);
// Tag 5 and the 6140 bytes that it skips.
std::string jnrRestart();

// Records of the counter rule: counters first, first + 1, ...; value c of
// counter k is 1000 * k + c.
std::vector<JnrRecord> countingJnrRecords(std::int32_t first, std::size_t count,
                                          std::size_t channels);

// The date a unit stamps for a UTC time: local seconds (UTC + the GMT
// offset) since 1989-12-31 23:00 UTC.
std::uint32_t jnrUnitDate(const HighPrecisionTime& utc, std::int32_t gmtOffset);

// Samples that a unit lost while recording: from `first` on, `count` of
// them are not written, and the records go on with the sample after them
// (their counters and stamps those of that sample).
struct JnrLostSamples {
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};

// A generated recording as one start of a unit: the V channels, then the
// current as the extra value of tag-4 records (channel layout 3). `header`
// gives every field but the timing, which follows the recorder: a version
// word up to 302000022 numbers the samples (the recorder must start on a
// whole second), a later one stamps each record with its second and its
// 16 us tick, and the header with the tick of the start + 37 ms (which must
// be a whole tick). The PPS flags are the voltage recorder's; the current
// must be sampled on the same grid. The lost samples, when there are some,
// are missing from the records.
std::string encodeJnrRecording(const recordings::Survey& survey,
                               const recordings::Recorder& recorder, JnrHeaderBlock header,
                               JnrLostSamples lost = {});

} // namespace jnrfiles
