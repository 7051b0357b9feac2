/*
 * Turns a file description into BINX bytes: a header, then the records back to back, each laid out
 * by its own version number. A record passes through a chain of put functions that append to one
 * ByteWriter, so the order of the calls is the file layout and the version tests inside them
 * decide which fields appear. carriedBy applies the same version limits to the structure instead
 * of the bytes, giving the record to expect after a round trip. A change to a version test in a
 * put function therefore needs the matching change in carriedBy.
 */
#include "testsupport/recorderfiles/BinxEncoder.h"

#include <cstring>

namespace testsupport {

namespace {

// Little-endian bytes appended field by field.
class ByteWriter {
public:
    // The type of the argument alone decides how many bytes go out, so changing a member's type,
    // or passing an int where a uint8_t is meant, shifts all that follows. The bytes are copied in
    // the host's order, which is the file's order on a little-endian machine.
    template <class Field> void put(Field value) {
        unsigned char bytes[sizeof(Field)];
        std::memcpy(bytes, &value, sizeof(Field));
        for (std::size_t i = 0; i < sizeof(Field); ++i)
            m_bytes.push_back(static_cast<char>(bytes[i]));
    }
    template <class Field, std::size_t N> void putAll(const std::array<Field, N>& fields) {
        for (const Field& field : fields)
            put(field);
    }
    // A given length replaces only the number in front; the text itself is written whole, so the
    // two can disagree. Without it, "abc" becomes 03 00 00 00 and the three characters.
    void putText(const std::string& text, std::optional<std::uint32_t> length = {}) {
        put(length.value_or(static_cast<std::uint32_t>(text.size())));
        m_bytes += text;
    }
    // Exactly `length` bytes of `content`, padded with zeros or cut.
    void putPadded(const std::string& content, std::size_t length) {
        std::string padded = content.substr(0, length);
        padded.resize(length, '\0');
        m_bytes += padded;
    }
    void putRaw(const std::string& bytes) { m_bytes += bytes; }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Takes 18 bytes before version 5 and 19 from then on. The version is passed in because the
// structure does not know which record it belongs to.
void putGeoSpec(ByteWriter& out, const BinxEncodedGeoSpec& geoSpec, std::int32_t version) {
    out.put(geoSpec.unusedNode);
    out.put(geoSpec.coordType);
    out.put(geoSpec.utmGridChar);
    out.put(geoSpec.utmZone);
    out.put(geoSpec.electrodeIndex);
    if (version >= 5)
        out.put(geoSpec.north);
}

void putGeo(ByteWriter& out, const BinxEncodedGeo& geo, std::int32_t version) {
    out.put(geo.x);
    out.put(geo.y);
    out.put(geo.z);
    out.put(geo.depth);
    putGeoSpec(out, geo.geoSpec, version);
}

// With regC 1, regI 2, regP 3 and openLine 5 the result is 0x04030201: the registers fill the low
// three bytes, and the flag adds only bit 26, whatever its nonzero value.
std::uint32_t packedTxStatus(const BinxEncodedTxStatus& s) {
    const auto bit = [](std::uint8_t flag, int position) {
        return flag != 0 ? std::uint32_t{1} << position : 0U;
    };
    return std::uint32_t{s.regC} | std::uint32_t{s.regI} << 8 | std::uint32_t{s.regP} << 16 |
           bit(s.emergency, 24) | bit(s.overCurrent, 25) | bit(s.openLine, 26) |
           bit(s.overHeat, 27) | bit(s.lowBattery, 28);
}

void putTxStatusBytes(ByteWriter& out, const BinxEncodedTxStatus& s) {
    out.put(s.regC);
    out.put(s.regI);
    out.put(s.regP);
    out.put(s.emergency);
    out.put(s.overCurrent);
    out.put(s.openLine);
    out.put(s.overHeat);
    out.put(s.lowBattery);
}

// The two forms differ in size: a string has a 4-byte length in front, while the block is always
// 28 bytes with none. A version below 1 writes neither.
void putKeyText(ByteWriter& out, const std::string& text, const std::array<char, 28>& block,
                std::int32_t version) {
    if (version >= 2)
        out.putText(text);
    else if (version == 1)
        out.putAll(block);
}

// Fields 1 to 21 of the record table.
void putValues(ByteWriter& out, const BinxEncodedRecord& r) {
    // The version goes first, since the presence and form of later fields depend on it.
    out.put(r.version);
    out.put(r.vStartDate);
    out.put(r.iStartDate);
    out.put(r.overloadFlag);
    out.put(r.stackCount);
    out.put(r.selfPotential);
    out.put(r.vp);
    out.put(r.injectedCurrent);
    out.put(r.m);
    out.putAll(r.windowChargeabilities);
    out.put(r.geometricFactor);
    out.put(r.resistivity);
    out.put(r.relativeDeviation);
    out.put(r.mError);
    out.put(r.rsCheck);
    out.put(r.vab);
    out.put(r.txBattery);
    out.put(r.txTemperature);
    out.put(r.rxBattery);
    out.put(r.rxTemperature);
    out.putAll(r.stackCurve);
}

// Fields 22 to 47.
void putSettings(ByteWriter& out, const BinxEncodedRecord& r) {
    out.putText(r.origFile, r.origFileLength);
    out.put(r.txCurrent);
    // The field is 8 bytes wide from version 3 and 4 bytes before. The cast drops the fraction, so
    // 399.7 is written as 399; the value must fit an int32, as the conversion is undefined
    // otherwise.
    if (r.version >= 3)
        out.put(r.vabMaxTx);
    else
        out.put(static_cast<std::int32_t>(r.vabMaxTx));
    out.put(r.electrodeArrayCode);
    out.put(r.stackMin);
    out.put(r.stackMax);
    out.put(r.crenErrorRho);
    out.put(r.crenErrorM);
    out.put(r.injectionTime);
    out.put(r.vDelay);
    out.put(r.firstWindowStart);
    out.putAll(r.windowWidths);
    out.put(r.computeFilter);
    out.put(r.trigSynchro);
    out.put(r.samplingRateCode);
    // The list deduces one element type, so each member in it must stay a uint8_t, and the order
    // in the braces is the order in the file.
    for (const std::uint8_t byte :
         {r.vmnRequest, r.vabRequest, r.typeOfTxRegulation, r.injectionMode, r.gainAuto, r.timeSet,
          r.timeMode, r.typeOfSwitch, r.startSynchro})
        out.put(byte);
    out.put(r.gmtOffset);
    out.put(r.mErrorUnitCode);
}

// Fields 48 to 66.
void putSequence(ByteWriter& out, const BinxEncodedRecord& r) {
    out.putText(r.seqFile);
    out.put(r.typeOfSequence);
    out.put(r.auxiliaryA);
    out.put(r.trigSyncChannel);
    out.put(r.auxiliaryB);
    for (const std::int32_t value : {r.quadripoleMeasured, r.firstQuadripoleId, r.lastQuadripoleId,
                                     r.electrodeCount, r.firstElectrodeId, r.lastElectrodeId})
        out.put(value);
    out.put(r.spacing);
    out.put(r.vChannel);
    out.put(r.iChannel);
    out.put(r.gapFiller);
    out.put(r.inputRangeFlag);
    out.put(r.gainIndex);
    out.put(r.gain);
    out.put(r.offset);
}

// Fields 67 to 91 and the legacy blocks.
void putPlace(ByteWriter& out, const BinxEncodedRecord& r) {
    for (const BinxEncodedGeo& electrode : r.electrodes)
        putGeo(out, electrode, r.version);
    // The grid origin has the same layout as an electrode, including the version 5 byte, so the
    // four electrodes and the origin together grow by 5 bytes at that version.
    putGeo(out, r.grid.origin, r.version);
    out.put(r.grid.localX);
    out.put(r.grid.localY);
    for (const std::uint8_t byte :
         {r.alarm, r.typeOfRemote, r.shutdownRs, r.com0Enabled, r.com1Enabled, r.rs485Enabled,
          r.wifiEnabled, r.gpsEnabled, r.lastDataStored, r.statusC0, r.ignore})
        out.put(byte);
    out.put(r.vGpsX);
    out.put(r.vGpsY);
    out.put(r.deviceCode);
    out.put(r.iNameIndex);
    out.put(r.vNameIndex);
    out.put(r.projectNameIndex);
    putKeyText(out, r.keyText1, r.keyBlock1, r.version);
    putKeyText(out, r.keyText2, r.keyBlock2, r.version);
    out.put(r.coleColeTau);
    out.put(r.coleColeM);
    out.put(r.coleColeC);
    out.put(r.ppsFlag1);
    // These 48 bytes are the one part of this function that later versions drop, so a version 9
    // record is shorter here than a version 8 one.
    if (r.version < 9)
        out.putAll(r.legacyBlocks);
}

// Fields 92 to 112.
void putCounters(ByteWriter& out, const BinxEncodedRecord& r) {
    for (const std::int32_t value :
         {r.quadripoleCount, r.remoteQuadripoleCount, r.gapFillerCount, r.minInjectionCount,
          r.skippedQuadripoleCount, r.skippedElectrodeCount})
        out.put(value);
    // The count sits in the middle of fields that all versions have, so it is tested here and not
    // left to putVersion3.
    if (r.version >= 3)
        out.put(r.injectionCount);
    out.put(r.waitRsCheck);
    out.put(r.rsCheckStored);
    out.put(r.rsCheckSaved);
    out.put(r.externalBattery);
    out.put(r.statusC1);
    out.put(r.statusC2);
    for (const std::uint32_t value :
         {r.txInAsked, r.monitoring, r.switchError, r.scriptCmdIndex, r.statusW1, r.trigOffset})
        out.put(value);
    out.put(r.vUserSerial);
    out.putAll(r.statusW2toW5);
}

// Fields 113 to 126 and the packed transmitter status.
void putVersion3(ByteWriter& out, const BinxEncodedRecord& r) {
    for (const std::uint8_t byte : {r.abUsed, r.mnUsed, r.statusC3, r.statusC4, r.switchQuosh})
        out.put(byte);
    out.put(r.copyOrMoveOnUsb);
    out.putAll(r.statusC5toC7);
    out.put(r.ppsFlag2);
    out.put(r.numberOfSamrel);
    out.put(r.samrelNumber);
    out.put(r.multiTxKey);
    out.put(r.typeOfSyncMultiSeq);
    out.put(r.switchFirstElectrodeId);
    out.put(r.switchLastElectrodeId);
    // The caller has already ruled out versions below 3, so the packed form appears in versions 3
    // to 5. From version 6 putUnits writes the same status as separate bytes, after the version 4
    // fields; the two tests must stay complementary or the status would appear twice or not at
    // all.
    if (r.version <= 5)
        out.put(packedTxStatus(r.txStatus));
}

// Fields 127 to 137.
void putVersion4(ByteWriter& out, const BinxEncodedRecord& r) {
    out.put(r.waterDepth);
    out.put(r.spacing10cm);
    out.put(r.sounderOffsetCm);
    out.put(r.delayBeforeAcquisition);
    out.put(r.waterResistivity);
    for (const std::uint8_t byte : {r.continuousSurvey, r.continuousSurveyGps, r.statusC8,
                                    r.continuousSurveyMarker, r.statusC9, r.externalTxBattery})
        out.put(byte);
}

// Fields 138 to 146.
void putUnits(ByteWriter& out, const BinxEncodedRecord& r) {
    // The tests build on each other: a version 8 record has the status bytes, statusW6 and the
    // serials, and a version 10 record adds the position, txVersion and resultId after them.
    if (r.version >= 6)
        putTxStatusBytes(out, r.txStatus);
    if (r.version >= 7)
        out.put(r.statusW6);
    if (r.version >= 8) {
        out.put(r.vSerial);
        out.put(r.iSerial);
        out.put(r.iUserSerial);
    }
    if (r.version >= 10) {
        out.put(r.iGpsX);
        out.put(r.iGpsY);
        out.put(r.txVersion);
        out.put(r.resultId);
    }
}

void putWindowTable(ByteWriter& out, const BinxEncodedRecord& r) {
    // The listed form replaces the fixed one, so a record has at most one of them. A listed entry
    // takes 170 bytes (two codes, 20 doubles and one more) after a 4-byte count. The fixed form
    // has no count and takes 320 bytes in version 11 and 336 in versions 12 to 14. Before version
    // 11 nothing is written.
    if (r.version >= 15) {
        // An overriding count does not change how many entries follow.
        out.put(r.windowEntryCount.value_or(static_cast<std::uint32_t>(r.windowEntries.size())));
        for (const BinxEncodedWindowEntry& entry : r.windowEntries) {
            out.put(entry.computationType);
            out.put(entry.polarizationComputeType);
            out.putAll(entry.windows);
            out.put(entry.further);
        }
    } else if (r.version >= 11) {
        out.putAll(r.windows01);
        out.putAll(r.windows23);
        if (r.version >= 12) {
            out.put(r.further01);
            out.put(r.further23);
        }
    }
}

// Fields 147 to 152.
void putComputations(ByteWriter& out, const BinxEncodedRecord& r) {
    if (r.version >= 11)
        out.put(r.computationType);
    if (r.version >= 14)
        out.put(r.polarizationComputeType);
    // The same test as for computationType is made again because the version 14 field lies between
    // the two. Joining the blocks would move that field.
    if (r.version >= 11) {
        out.put(
            r.associatedIdCount.value_or(static_cast<std::uint32_t>(r.associatedResultIds.size())));
        for (const std::uint64_t id : r.associatedResultIds)
            out.put(id);
    }
    putWindowTable(out, r);
    if (r.version >= 16)
        out.put(r.statusC10);
    // Version 14 has no such byte although version 13 does, so a plain lower bound would not do.
    // In version 16 it follows statusC10.
    if (r.version == 13 || r.version >= 15)
        out.put(r.globalGrid);
}

// The terminator is joined to the name before putText measures it, so it counts in the length:
// "abc" with a NUL gets length 4. The count override leaves the names themselves as they are.
void putNames(ByteWriter& out, const std::vector<std::string>& names,
              std::optional<std::uint32_t> count, const std::string& terminator) {
    out.put(count.value_or(static_cast<std::uint32_t>(names.size())));
    for (const std::string& name : names)
        out.putText(name + terminator);
}

std::string encodeHeader(const BinxEncodedFile& file) {
    ByteWriter out;
    out.put(file.fileVersion);
    out.put(file.fileType);
    // The cast makes a negative file version compare as a large number, so -1 gets the software
    // fields just as 6 does. They add 7 bytes.
    if (static_cast<std::uint32_t>(file.fileVersion) >= 6) {
        out.put(file.softwareCode);
        out.putAll(file.softwareVersion);
    }
    out.put(file.headerBlockLength);
    // The stated length also sets how much is written, so length and content agree here, unlike
    // with the overrides for counts. A block of length 0 leaves only its length field.
    out.putPadded(file.headerBlock, file.headerBlockLength);
    out.put(file.folderBlockLength);
    out.putPadded(file.folderBlock, file.folderBlockLength);
    putNames(out, file.recorderNames, file.recorderNameCount, "");
    // The NUL is built with a count because a string made from the literal "\0" would be empty.
    putNames(out, file.projectNames, file.projectNameCount,
             file.projectNameTerminators ? std::string(1, '\0') : std::string());
    // The count closes the header, so the first record starts right behind it. With the defaults
    // and no names the header takes 1316 bytes.
    out.put(file.recordCount.value_or(static_cast<std::uint32_t>(file.records.size())));
    return out.bytes();
}

} // namespace

// The order of these calls is fixed by the layout. putUnits and putComputations are called for all
// versions because they test the version field by field; a version 1 record gets nothing from
// either.
std::string encodeBinxRecord(const BinxEncodedRecord& record) {
    ByteWriter out;
    putValues(out, record);
    putSettings(out, record);
    putSequence(out, record);
    putPlace(out, record);
    putCounters(out, record);
    if (record.version >= 3)
        putVersion3(out, record);
    if (record.version >= 4)
        putVersion4(out, record);
    putUnits(out, record);
    putComputations(out, record);
    return out.bytes();
}

std::string encodeBinxFile(const BinxEncodedFile& file) {
    ByteWriter out;
    out.putRaw(encodeHeader(file));
    // Nothing separates the records or gives their size, and each uses its own version, so records
    // of different versions can stand in one file.
    for (const BinxEncodedRecord& record : file.records)
        out.putRaw(encodeBinxRecord(record));
    return out.bytes();
}

// Encodes the header anew to measure it, so the result follows the names, block lengths and file
// version. It is also the offset of the first record in what encodeBinxFile returns.
std::size_t binxHeaderSize(const BinxEncodedFile& file) {
    return encodeHeader(file).size();
}

BinxEncodedRecord carriedBy(const BinxEncodedRecord& record, std::int32_t version) {
    // Fields are reset from a default record rather than to zero because some defaults are not
    // zero: resultId is the largest uint64 and polarizationComputeType is 1.
    const BinxEncodedRecord none;
    BinxEncodedRecord r = record;
    r.version = version;
    if (version < 2) {
        r.keyText1 = none.keyText1;
        r.keyText2 = none.keyText2;
    }
    // The blocks exist in version 1 alone, so this test is not the opposite of the one above:
    // version 1 keeps the blocks and loses the texts, version 2 the reverse.
    if (version != 1) {
        r.keyBlock1 = none.keyBlock1;
        r.keyBlock2 = none.keyBlock2;
    }
    if (version >= 9)
        r.legacyBlocks = none.legacyBlocks;
    if (version < 3) {
        // The round trip through int32 leaves what the narrow field can hold, so 399.7 comes back
        // as 399.0.
        r.vabMaxTx = static_cast<std::int32_t>(r.vabMaxTx);
        r.injectionCount = none.injectionCount;
        r.abUsed = none.abUsed;
        r.mnUsed = none.mnUsed;
        r.statusC3 = none.statusC3;
        r.statusC4 = none.statusC4;
        r.switchQuosh = none.switchQuosh;
        r.copyOrMoveOnUsb = none.copyOrMoveOnUsb;
        r.statusC5toC7 = none.statusC5toC7;
        r.ppsFlag2 = none.ppsFlag2;
        r.numberOfSamrel = none.numberOfSamrel;
        r.samrelNumber = none.samrelNumber;
        r.multiTxKey = none.multiTxKey;
        r.typeOfSyncMultiSeq = none.typeOfSyncMultiSeq;
        r.switchFirstElectrodeId = none.switchFirstElectrodeId;
        r.switchLastElectrodeId = none.switchLastElectrodeId;
        r.txStatus = none.txStatus;
    }
    // The packed form has one bit for a flag, so an emergency of 7 comes back as 1. The registers
    // keep their full bytes. From version 6 the flags are whole bytes and stay as given.
    if (version >= 3 && version <= 5) {
        const auto flag = [](std::uint8_t value) { return std::uint8_t{value != 0}; };
        r.txStatus.emergency = flag(r.txStatus.emergency);
        r.txStatus.overCurrent = flag(r.txStatus.overCurrent);
        r.txStatus.openLine = flag(r.txStatus.openLine);
        r.txStatus.overHeat = flag(r.txStatus.overHeat);
        r.txStatus.lowBattery = flag(r.txStatus.lowBattery);
    }
    if (version < 4) {
        r.waterDepth = none.waterDepth;
        r.spacing10cm = none.spacing10cm;
        r.sounderOffsetCm = none.sounderOffsetCm;
        r.delayBeforeAcquisition = none.delayBeforeAcquisition;
        r.waterResistivity = none.waterResistivity;
        r.continuousSurvey = none.continuousSurvey;
        r.continuousSurveyGps = none.continuousSurveyGps;
        r.statusC8 = none.statusC8;
        r.continuousSurveyMarker = none.continuousSurveyMarker;
        r.statusC9 = none.statusC9;
        r.externalTxBattery = none.externalTxBattery;
    }
    if (version < 5) {
        // The byte occurs in five places, the four electrodes and the grid origin, matching the
        // calls in putPlace.
        for (BinxEncodedGeo& electrode : r.electrodes)
            electrode.geoSpec.north = 0;
        r.grid.origin.geoSpec.north = 0;
    }
    if (version < 7)
        r.statusW6 = none.statusW6;
    if (version < 8) {
        r.vSerial = none.vSerial;
        r.iSerial = none.iSerial;
        r.iUserSerial = none.iUserSerial;
    }
    if (version < 10) {
        r.iGpsX = none.iGpsX;
        r.iGpsY = none.iGpsY;
        r.txVersion = none.txVersion;
        r.resultId = none.resultId;
    }
    if (version < 11) {
        r.computationType = none.computationType;
        r.associatedResultIds = none.associatedResultIds;
    }
    // The fixed windows have an upper limit as well, since the listed table takes over at version
    // 15. The further values below start one version later, at 12, and end at the same point.
    if (version < 11 || version >= 15) {
        r.windows01 = none.windows01;
        r.windows23 = none.windows23;
    }
    if (version < 12 || version >= 15) {
        r.further01 = none.further01;
        r.further23 = none.further23;
    }
    if (version < 15)
        r.windowEntries = none.windowEntries;
    if (version < 14)
        r.polarizationComputeType = none.polarizationComputeType;
    if (version < 16)
        r.statusC10 = none.statusC10;
    // The exact opposite of the test in putComputations: the value survives in version 13 and from
    // 15 on.
    if (version < 13 || version == 14)
        r.globalGrid = none.globalGrid;
    return r;
}

} // namespace testsupport
