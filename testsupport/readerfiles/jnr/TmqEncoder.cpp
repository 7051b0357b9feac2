/*
 * Lays out TMQ records of a fixed size by writing each field at its byte offset into a string of
 * zeros. The blocks for the configuration, quadrupole and grid come as packed words from shared
 * encoders and are copied in by putWords. The firmware number taken from the version word affects
 * the sequence header and decides whether the extension is written. A file is the plain
 * concatenation of its records.
 */
#include "testsupport/readerfiles/jnr/TmqEncoder.h"

#include "testsupport/readerfiles/jnr/JnrBytes.h"

namespace jnrfiles {

namespace {

// Words are 8 bytes apart and N comes from the array, so each block is as long as its encoder made
// it.
template <std::size_t N>
void putWords(std::string& bytes, std::size_t offset, const std::array<Word, N>& words) {
    for (std::size_t i = 0; i < N; ++i)
        putField(bytes, offset + 8 * i, words[i]);
}

void putExtension(std::string& bytes, const TmqExtensionFields& e) {
    putField(bytes, 868, encodeTxStatus(e.txStatus));
    // Four small fields share this word. The highest ends at bit 26, so the cast to 32 bits below
    // loses nothing.
    Word units = 0;
    setBits(units, 0, 4, e.numberOfSamrel);
    setBits(units, 4, 4, e.samrelNumber);
    setBits(units, 8, 16, e.multiTxKey);
    setBits(units, 24, 3, e.typeOfSyncMultiSeq);
    putField(bytes, 872, static_cast<std::uint32_t>(units));
    putField(bytes, 876, e.switchFirst);
    putField(bytes, 878, e.switchLast);
    putField(bytes, 880, e.waterDepth);
    putField(bytes, 884, e.spacing10cm);
    putField(bytes, 886, e.sounderOffsetCm);
    putField(bytes, 887, e.delayBeforeAcquisition);
    putField(bytes, 888, e.waterResistivity);
    putField(bytes, 892, e.preciseCounter);
}

} // namespace

std::string encodeTmqRecord(const TmqRecordFields& r) {
    // Bytes that no field covers stay zero, such as 800 to 815 between the window values and the
    // deviations.
    std::string bytes(s_tmq_record_size, '\0');
    // The low 24 bits hold the firmware number; the bits above them are left out of the comparison
    // below.
    const std::uint32_t firmware = r.version & 0xFFFFFF;
    putField(bytes, 0, r.version);
    putField(bytes, 4, r.serialWord);
    putText(bytes, 8, r.directory, 16);
    putText(bytes, 24, r.origFile, 32);
    // The 34 words fill bytes 56 to 327, right up to the quadrupole.
    putWords(bytes, 56, encodeSequenceHeader(r.config, r.sequence, firmware));
    putWords(bytes, 328, encodeQuadrupole(r.quadrupole));
    putWords(bytes, 496, encodeGrid(r.grid));
    putField(bytes, 552, r.inputRange);
    putField(bytes, 553, r.gainIndex);
    putField(bytes, 554, r.userSerial);
    putField(bytes, 556, r.gmtOffset);
    putField(bytes, 560, r.gain);
    putField(bytes, 568, r.offset);
    putField(bytes, 576, r.status);
    putField(bytes, 584, r.vChannel);
    putField(bytes, 588, r.trigSyncChannel);
    putField(bytes, 592, r.date);
    putField(bytes, 596, r.trigOffset);
    putField(bytes, 600, r.overloadedSamples);
    putField(bytes, 604, r.storedStacks);
    putField(bytes, 608, r.sp);
    putField(bytes, 616, r.vp);
    putField(bytes, 624, r.in);
    putField(bytes, 632, r.m);
    for (std::size_t k = 0; k < 20; ++k)
        putField(bytes, 640 + 8 * k, r.windowM[k]);
    putField(bytes, 816, r.vpDeviation);
    putField(bytes, 824, r.mDeviation);
    putField(bytes, 832, r.rsCheck);
    putField(bytes, 840, r.vab);
    putField(bytes, 848, r.txBattery);
    putField(bytes, 852, r.txTemperature);
    putField(bytes, 856, r.rxBattery);
    putField(bytes, 860, r.rxTemperature);
    putField(bytes, 864, r.txVersion);
    // For older firmware bytes 868 to 895 stay zero, whatever r.extension holds.
    if (firmware >= 10004)
        putExtension(bytes, r.extension);
    // 896 + 4 * 800 is 4096, so the curve ends exactly at the end of the record.
    for (std::size_t i = 0; i < 800; ++i)
        putField(bytes, 896 + 4 * i, r.curve[i]);
    return bytes;
}

std::string encodeTmqFile(const std::vector<TmqRecordFields>& records) {
    std::string bytes;
    for (const TmqRecordFields& record : records)
        bytes += encodeTmqRecord(record);
    return bytes;
}

} // namespace jnrfiles
