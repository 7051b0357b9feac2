/*
 * Turns the field structs into the bytes of a JNR file in two layers. The encode functions pack
 * fields into 64-bit or 32-bit words, and putBlockBody sets those words and the plain fields at
 * offsets from one of two layout tables. The version word drives both: the whole word picks the
 * table, its low 24 bits move a few bit fields within the config words. The jnr functions put a
 * four-byte tag before each piece, so a file is the pieces joined in order. No state is kept
 * between calls.
 */
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include "testsupport/readerfiles/jnr/JnrBytes.h"

#include <algorithm>

namespace jnrfiles {

namespace {

// Offsets of the block fields, from the short and long columns of the
// layout table.
struct BlockLayout {
    // Length of the block without its tag.
    std::size_t size;
    // Also tells the layouts apart in putBlockBody: 18 stores the measure configuration alone, the
    // other value the 34-word sequence header.
    std::size_t configWords;
    // Follows the config words directly: 68 + 18 * 8 = 212 in the short block, 68 + 34 * 8 = 340
    // in the long one.
    std::size_t quadrupoles;
    std::size_t grid;
    std::size_t rsCheck;
    std::size_t txIn;
    std::size_t txVab;
    std::size_t txBattery;
    std::size_t txTemperature;
    std::size_t rxBattery;
    std::size_t rxTemperature;
    // Two bytes per channel, input range then gain index; channel 3 of a long block has them at
    // 3954 and 3955.
    std::size_t rangeAndGain;
    // Two doubles per channel, gain then offset. Zero can mean absent because offset 0 belongs to
    // the version word in both layouts.
    std::size_t gainAndOffset; // 0: absent
    std::size_t status;        // 0: absent
    std::size_t gmtOffset;
    std::size_t txStatus;
    std::size_t type2;
    std::size_t recordingTime;
    std::size_t requests;
    std::size_t cycleCount;
    std::size_t txVersion;      // 0: absent
    // Written under the test of txVersion, so the two must be absent or present together.
    std::size_t preciseCounter; // 0: absent
};

// The values are matched to the members by position, so a member added or moved in BlockLayout
// needs the same change in both tables.
constexpr BlockLayout s_short_layout = {4092, 18,   212,  3572, 3628, 3788, 3796, 3804,
                                        3808, 3812, 3816, 3820, 0,    0,    3860, 3864,
                                        3868, 3876, 3880, 3912, 0,    0};
constexpr BlockLayout s_long_layout = {6140, 34,   340,  3700, 3756, 3916, 3924, 3932,
                                       3936, 3940, 3944, 3948, 3988, 4308, 4316, 4320,
                                       4324, 4332, 4336, 4368, 4456, 4460};
constexpr std::size_t s_config_offset = 68;
// 21 words of 8 bytes, the size of the array from encodeQuadrupole.
constexpr std::size_t s_quadrupole_bytes = 168;

void putWords(std::string& bytes, std::size_t offset, const Word* words, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        putField(bytes, offset + 8 * i, words[i]);
}

// Takes the count from the array type, so an encoder's result is written whole, whatever its
// length.
template <std::size_t N>
void putWords(std::string& bytes, std::size_t offset, const std::array<Word, N>& words) {
    putWords(bytes, offset, words.data(), N);
}

// Characters into consecutive words, byte i in bits 8 * (i % 8) of word i / 8.
void packText(Word* words, const std::string& text, std::size_t size) {
    // Bytes after the end of the text keep what the words held, so the caller passes zeroed words
    // to get NUL padding. The ninth character goes to bits 0-7 of the second word. Text that fills
    // `size` has no NUL after it.
    for (std::size_t i = 0; i < size && i < text.size(); ++i)
        setBits(words[i / 8], 8 * (i % 8), 8, static_cast<unsigned char>(text[i]));
}

// Expects `bytes` to be zeroed and layout.size long: gaps between fields are not written, and
// putField throws if a field would pass the end.
void putBlockBody(std::string& bytes, const JnrHeaderBlock& header, const BlockLayout& layout) {
    putField(bytes, 0, header.version);
    putField(bytes, 4, header.recorderType);
    putField(bytes, 8, header.date);
    putField(bytes, 12, header.trigOffset);
    putField(bytes, 16, header.serial);
    putField(bytes, 18, header.userSerial);
    putText(bytes, 20, header.directory, 16);
    putText(bytes, 36, header.fileName, 32);
    // The high byte is the kind; the bit positions depend on the firmware alone.
    const std::uint32_t firmware = header.version & 0xFFFFFF;
    // A short block has no sequence header, and firmware 0 gives it the oldest bit positions,
    // whatever its version word says.
    if (layout.configWords == 18)
        putWords(bytes, s_config_offset, encodeMeasureConfig(header.config, 0));
    else
        putWords(bytes, s_config_offset,
                 encodeSequenceHeader(header.config, header.sequence, firmware));
    for (std::size_t q = 0; q < 20; ++q)
        putWords(bytes, layout.quadrupoles + s_quadrupole_bytes * q,
                 encodeQuadrupole(header.quadrupoles[q]));
    putWords(bytes, layout.grid, encodeGrid(header.grid));
    for (std::size_t c = 0; c < 20; ++c) {
        putField(bytes, layout.rsCheck + 8 * c, header.rsCheck[c]);
        putField(bytes, layout.rangeAndGain + 2 * c, header.inputRange[c]);
        putField(bytes, layout.rangeAndGain + 2 * c + 1, header.gainIndex[c]);
        if (layout.gainAndOffset != 0) {
            putField(bytes, layout.gainAndOffset + 16 * c, header.gain[c]);
            putField(bytes, layout.gainAndOffset + 16 * c + 8, header.offset[c]);
        }
    }
    putField(bytes, layout.txIn, header.txIn);
    putField(bytes, layout.txVab, header.txVab);
    putField(bytes, layout.txBattery, header.txBattery);
    putField(bytes, layout.txTemperature, header.txTemperature);
    putField(bytes, layout.rxBattery, header.rxBattery);
    putField(bytes, layout.rxTemperature, header.rxTemperature);
    if (layout.status != 0)
        putField(bytes, layout.status, header.status);
    putField(bytes, layout.gmtOffset, header.gmtOffset);
    putField(bytes, layout.txStatus, encodeTxStatus(header.txStatus));
    putField(bytes, layout.type2, encodeType2(header.type2));
    putField(bytes, layout.recordingTime, header.recordingTime);
    putField(bytes, layout.requests, encodeType2Requests(header.requests));
    putField(bytes, layout.cycleCount, header.cycleCount);
    if (layout.txVersion != 0) {
        putField(bytes, layout.txVersion, header.txVersion);
        putField(bytes, layout.preciseCounter, header.preciseCounter);
    }
}

} // namespace

// Bits 4-6, 8-15 and 48-63 stay zero. With coordType 1, south set and utmZone 31 the word is
// 0x1F0082. A value too wide for its bits loses its high bits in setBits and leaves the neighbours
// intact.
Word encodeGeoSpec(const JnrGeoSpecFields& geoSpec) {
    Word word = 0;
    setBits(word, 0, 1, geoSpec.unusedNode);
    setBits(word, 1, 3, geoSpec.coordType);
    setBits(word, 7, 1, geoSpec.south);
    setBits(word, 16, 16, geoSpec.utmZone);
    setBits(word, 32, 16, geoSpec.electrode);
    return word;
}

std::array<Word, 5> encodeGeo(const JnrGeoFields& geo) {
    return {doubleBits(geo.x), doubleBits(geo.y), doubleBits(geo.z), doubleBits(geo.depth),
            encodeGeoSpec(geo.geoSpec)};
}

// Five words for each electrode, so A starts at word 0, B at 5, M at 10 and N at 15; word 20 holds
// the flags of the quadrupole itself.
std::array<Word, 21> encodeQuadrupole(const JnrQuadrupoleFields& quadrupole) {
    std::array<Word, 21> words{};
    for (std::size_t e = 0; e < 4; ++e) {
        const std::array<Word, 5> geo = encodeGeo(quadrupole.electrodes[e]);
        std::copy(geo.begin(), geo.end(), words.begin() + 5 * e);
    }
    setBits(words[20], 0, 1, quadrupole.gapFiller);
    setBits(words[20], 1, 1, quadrupole.abUsed);
    setBits(words[20], 2, 1, quadrupole.mnUsed);
    return words;
}

// The spec word sits fifth here too, but the local coordinates follow it.
std::array<Word, 7> encodeGrid(const JnrGridFields& grid) {
    return {doubleBits(grid.x),           doubleBits(grid.y),          doubleBits(grid.z),
            doubleBits(grid.orientation), encodeGeoSpec(grid.geoSpec), doubleBits(grid.localX),
            doubleBits(grid.localY)};
}

std::array<Word, 18> encodeMeasureConfig(const JnrMeasureConfigFields& c, std::uint32_t firmware) {
    std::array<Word, 18> words{};
    Word& w = words[0];
    setBits(w, 0, 3, c.filter);
    setBits(w, 3, 5, c.trigSynchro);
    setBits(w, 8, 4, c.samplingRate);
    setBits(w, 12, 4, c.vabRequest);
    setBits(w, 16, 3, c.vmnRequest);
    setBits(w, 19, 3, c.txRegulation);
    setBits(w, 22, 2, c.typeTxRx);
    setBits(w, 24, 3, c.signalLength);
    setBits(w, 27, 3, c.timeMode);
    setBits(w, 32, 3, c.sequenceType);
    setBits(w, 35, 3, c.synchroType);
    setBits(w, 38, 1, c.autoGain);
    setBits(w, 39, 1, c.mppUnit);
    // The wider electrode array of firmware 10107 covers bits 44-45, the old place of the
    // auto/manual setting, which therefore moves: to bits 56-58 for 10107 to 10203, then to 46-47.
    if (firmware < 10107) {
        setBits(w, 40, 4, c.electrodeArray);
        setBits(w, 44, 2, c.autoManSetting);
    } else {
        setBits(w, 40, 6, c.electrodeArray);
        if (firmware < 10204)
            setBits(w, 56, 3, c.autoManSetting);
        else
            setBits(w, 46, 2, c.autoManSetting);
    }
    setBits(w, 48, 3, c.channelLayout);
    setBits(w, 51, 4, c.deviceCode);
    setBits(words[1], 0, 32, c.time);
    setBits(words[1], 32, 32, c.vDelay);
    setBits(words[2], 0, 32, c.mDelay);
    // The windows start in the high half of word 2, so even ones land in high halves and odd ones
    // in low halves: window 0 in 2 hi, 1 in 3 lo, 2 in 3 hi, 19 in 12 lo. That leaves 12 hi for
    // the current.
    for (std::size_t k = 0; k < 20; ++k) {
        const auto width = static_cast<std::uint32_t>(c.windows[k]);
        if (k % 2 == 0)
            setBits(words[2 + k / 2], 32, 32, width);
        else
            setBits(words[3 + k / 2], 0, 32, width);
    }
    setBits(words[12], 32, 32, bitsOf(c.txCurrent));
    setBits(words[13], 0, 32, bitsOf(c.vabMaxTx));
    setBits(words[13], 32, 32, c.storedChannels);
    setBits(words[14], 0, 32, static_cast<std::uint32_t>(c.crenMin));
    setBits(words[14], 32, 32, static_cast<std::uint32_t>(c.crenMax));
    words[15] = doubleBits(c.crenRho);
    words[16] = doubleBits(c.crenMpp);
    return words;
}

// The first 18 words are the measure configuration for the same firmware; the sequence fields
// start at word 18.
std::array<Word, 34> encodeSequenceHeader(const JnrMeasureConfigFields& config,
                                          const JnrSequenceFields& s, std::uint32_t firmware) {
    std::array<Word, 34> words{};
    const std::array<Word, 18> head = encodeMeasureConfig(config, firmware);
    std::copy(head.begin(), head.end(), words.begin());
    packText(&words[18], s.directory, 16);
    packText(&words[20], s.file, 32);
    setBits(words[24], 32, 32, static_cast<std::uint32_t>(s.quadripolesMeasured));
    setBits(words[25], 0, 32, static_cast<std::uint32_t>(s.quadripoles));
    setBits(words[25], 32, 32, static_cast<std::uint32_t>(s.remoteQuadripoles));
    setBits(words[26], 0, 32, static_cast<std::uint32_t>(s.firstQuadripole));
    setBits(words[26], 32, 32, static_cast<std::uint32_t>(s.lastQuadripole));
    setBits(words[27], 0, 16, s.electrodes);
    setBits(words[27], 32, 16, static_cast<std::uint16_t>(s.firstElectrode));
    setBits(words[28], 0, 16, static_cast<std::uint16_t>(s.lastElectrode));
    setBits(words[28], 32, 32, static_cast<std::uint32_t>(s.gapFillers));
    setBits(words[29], 0, 32, static_cast<std::uint32_t>(s.injectionMin));
    setBits(words[29], 32, 32, static_cast<std::uint32_t>(s.skippedQuadripoles));
    setBits(words[30], 32, 32, bitsOf(s.spacing));
    // Before 10004 the skipped electrodes use the low half of word 30 and the injection count is
    // not stored. Later the count takes that half, and the electrodes go to the free bits 16-31 of
    // word 27 or 28: firmware 10100 uses word 27, 10107 word 28.
    if (firmware < 10004) {
        setBits(words[30], 0, 16, s.skippedElectrodes);
    } else {
        setBits(words[30], 0, 32, static_cast<std::uint32_t>(s.injections));
        setBits(words[firmware < 10107 ? 27 : 28], 16, 16, s.skippedElectrodes);
    }
    return words;
}

// The highest bit used is 28, so the cast to 32 bits drops nothing.
std::uint32_t encodeTxStatus(const JnrTxStatusFields& status) {
    Word word = 0;
    setBits(word, 0, 8, status.regC);
    setBits(word, 8, 8, status.regI);
    setBits(word, 16, 8, status.regP);
    setBits(word, 24, 1, status.emergency);
    setBits(word, 25, 1, status.overCurrent);
    setBits(word, 26, 1, status.openLine);
    setBits(word, 27, 1, status.overHeat);
    setBits(word, 28, 1, status.lowBattery);
    return static_cast<std::uint32_t>(word);
}

Word encodeType2(const JnrType2Fields& fields) {
    Word word = 0;
    setBits(word, 0, 5, fields.channelCapacity);
    setBits(word, 5, 3, fields.computeFilter);
    setBits(word, 8, 1, fields.synchroPps);
    setBits(word, 9, 4, fields.cycleMode);
    setBits(word, 13, 3, fields.txRegulation);
    setBits(word, 16, 16, fields.samplingTimeMs);
    setBits(word, 32, 16, fields.samplingFreq);
    setBits(word, 48, 16, fields.fileNumber);
    return word;
}

// Bits 0-3 and 11-15 stay zero.
std::uint32_t encodeType2Requests(const JnrType2Requests& requests) {
    Word word = 0;
    setBits(word, 4, 4, requests.vabRequest);
    setBits(word, 8, 3, requests.vmnRequest);
    setBits(word, 16, 16, requests.cycleDurationMs);
    return static_cast<std::uint32_t>(word);
}

std::string encodeJnrHeaderBlock(const JnrHeaderBlock& header) {
    // Compares the whole word, kind included: 0x10000001 is short, while kind 0x11 with firmware 1
    // is long.
    const BlockLayout& layout =
        header.version < s_first_long_version ? s_short_layout : s_long_layout;
    std::string bytes(layout.size, '\0');
    putBlockBody(bytes, header, layout);
    return bytes;
}

// A 12-byte head, then eight bytes per value. Three values with the last one extra make 36 bytes
// and announce 2 channels. Byte 7 stays zero.
std::string encodeJnrRecordBody(const JnrRecord& record) {
    const std::size_t channels = record.values.size() - (record.extraValue ? 1 : 0);
    std::string bytes(12 + 8 * record.values.size(), '\0');
    putField(bytes, 0, record.date);
    // An announced count changes this field alone; the length still follows the values, so a
    // record can contradict itself on purpose.
    putField(bytes, 4, record.announcedChannels.value_or(static_cast<std::uint16_t>(channels)));
    putField(bytes, 6, record.pps);
    // The cast comes before the addition so that the largest counter does not overflow a signed
    // integer; counter -1 is stored as 0.
    putField(bytes, 8, static_cast<std::uint32_t>(record.counter) + 1);
    for (std::size_t c = 0; c < record.values.size(); ++c)
        putField(bytes, 12 + 8 * c, record.values[c]);
    return bytes;
}

std::string jnrTag(std::uint32_t tag) {
    return fieldBytes(tag);
}

std::string jnrStartBlock(const JnrHeaderBlock& header) {
    return jnrTag(1) + encodeJnrHeaderBlock(header);
}

// Same body as the start block for the same header; the tag alone differs.
std::string jnrFooterBlock(const JnrHeaderBlock& header) {
    return jnrTag(2) + encodeJnrHeaderBlock(header);
}

std::string jnrRecord(const JnrRecord& record) {
    return jnrTag(record.extraValue ? 4 : 3) + encodeJnrRecordBody(record);
}

// An empty list gives an empty string.
std::string jnrRecords(const std::vector<JnrRecord>& records) {
    std::string bytes;
    for (const JnrRecord& record : records)
        bytes += jnrRecord(record);
    return bytes;
}

// The filler has the length of a long block and is not zero, so a reader that fails to skip it
// meets bytes that are no tag written here.
std::string jnrRestart() {
    return jnrTag(5) + std::string(6140, '\x5A');
}

// Dates keep their default, the same in each record, and extraValue stays false, so jnrRecord
// gives these tag 3. From counter 5, two records of two channels hold 5000, 5001 and 6000, 6001.
std::vector<JnrRecord> countingJnrRecords(std::int32_t first, std::size_t count,
                                          std::size_t channels) {
    std::vector<JnrRecord> records(count);
    for (std::size_t i = 0; i < count; ++i) {
        records[i].counter = first + static_cast<std::int32_t>(i);
        for (std::size_t c = 0; c < channels; ++c)
            records[i].values.push_back(1000.0 * records[i].counter + static_cast<double>(c));
    }
    return records;
}

// The offset is in seconds and is added after the subtraction: for one instant, offsets 0 and 3600
// give dates 3600 apart.
std::uint32_t jnrUnitDate(const HighPrecisionTime& utc, std::int32_t gmtOffset) {
    const HighPrecisionTime unitEpoch = HighPrecisionTime::fromBrasqueTimestamp(0, 0);
    return static_cast<std::uint32_t>((utc - unitEpoch).get_timestamp() + gmtOffset);
}

} // namespace jnrfiles
