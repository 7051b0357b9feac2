/*
 * Supplies the records that the Binx tests compare. distinctRecord() passes one Values counter
 * through the fill functions in a fixed order, so that neighbouring fields get unlike values and a
 * swap or a shift shows. toRecord() and toEncoded() convert between the encoder's plain record and
 * the reader's BinxRecord; both copy the like-named fields through the one list BINX_SAME_FIELDS
 * and treat the places, status flags, window table and result ids by hand. writeFile() and
 * firstDifference() serve the tests that work on whole byte strings.
 */
#include "recorderloader/binx/tests/BinxTestRecords.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace binxtest {

namespace {

using testsupport::BinxEncodedGeo;
using testsupport::BinxEncodedGeoSpec;
using testsupport::BinxEncodedRecord;
using testsupport::BinxEncodedWindowEntry;

// Hands out one value per field, each unlike the one before.
class Values {
public:
    // Seed 1 starts at 1001 and seed 2 at 2001, so two records in one file differ field by field
    // and a reader that mixes them up is noticed.
    explicit Values(int seed) : m_next(seed * 1000 + 1) {}

    // The kind of field decides the form of the value. One-byte fields get 1 to 250, never 0, so
    // that a field left unread does not pass for a read one: 1001 % 250 + 1 = 2. Floating-point
    // fields get a quarter on top, 1001.25, which a float holds exactly and which is lost if the
    // value passes through an integer. Other fields get the counter as it is.
    template <class Field> Field next() {
        const int value = m_next++;
        if constexpr (sizeof(Field) == 1)
            return static_cast<Field>(value % 250 + 1);
        else if constexpr (std::is_floating_point_v<Field>)
            return static_cast<Field>(value) + static_cast<Field>(0.25);
        else
            return static_cast<Field>(value);
    }
    // Draws one value per element, so an array read in the wrong order or from a shifted start
    // differs too.
    template <class Field, std::size_t N> void fill(std::array<Field, N>& fields) {
        for (Field& field : fields)
            field = next<Field>();
    }
    // The type is deduced from the field, so changing a field's type in the encoded record also
    // changes the form of its test value.
    template <class Field> void set(Field& field) { field = next<Field>(); }
    // Takes a number from the same counter, which keeps two texts with one prefix apart.
    std::string text(const char* prefix) { return prefix + std::to_string(m_next++); }
    // Alternately 0 and 1.
    std::uint8_t flag() { return static_cast<std::uint8_t>(m_next++ % 2); }

private:
    // Next number to hand out, shared by the fill functions through the reference they are given.
    // Adding or moving a field shifts the values of those after it, so expectations have to be
    // taken from the record and not written as fixed numbers.
    int m_next;
};

// The caller chooses coordType, which goes through a geo type of its own in BINX_GeoSpec and back
// in fromSpec(). north must be 0 or 1: toSpec() makes a bool of it, and a drawn 37 would come back
// as 1 and look like a reading error.
BinxEncodedGeoSpec distinctSpec(Values& v, std::int16_t coordType) {
    BinxEncodedGeoSpec geoSpec;
    geoSpec.unusedNode = v.flag();
    geoSpec.coordType = coordType;
    v.set(geoSpec.utmGridChar);
    v.set(geoSpec.utmZone);
    v.set(geoSpec.electrodeIndex);
    geoSpec.north = v.flag();
    return geoSpec;
}

// Coordinates come before the geoSpec, so each place uses up several numbers and two places drawn
// in a row share no coordinate.
BinxEncodedGeo distinctGeo(Values& v, std::int16_t coordType) {
    BinxEncodedGeo geo;
    v.set(geo.x);
    v.set(geo.y);
    v.set(geo.z);
    v.set(geo.depth);
    geo.geoSpec = distinctSpec(v, coordType);
    return geo;
}

void fillValues(Values& v, BinxEncodedRecord& r) {
    v.set(r.vStartDate);
    v.set(r.iStartDate);
    v.set(r.overloadFlag);
    v.set(r.stackCount);
    v.set(r.selfPotential);
    v.set(r.vp);
    v.set(r.injectedCurrent);
    v.set(r.m);
    v.fill(r.windowChargeabilities);
    v.set(r.geometricFactor);
    v.set(r.resistivity);
    v.set(r.relativeDeviation);
    v.set(r.mError);
    v.set(r.rsCheck);
    v.set(r.vab);
    v.set(r.txBattery);
    v.set(r.txTemperature);
    v.set(r.rxBattery);
    v.set(r.rxTemperature);
    // The curve has its own formula and uses no numbers from the counter: point 0 is -100, point 1
    // is -99.5, point 200 is 0. Steps of one half are exact in a float, so the points can be
    // compared for equality after a round trip, and negative values are covered too.
    for (std::size_t i = 0; i < r.stackCurve.size(); ++i)
        r.stackCurve[i] = static_cast<float>(i) * 0.5f - 100.0f;
}

void fillSettings(Values& v, BinxEncodedRecord& r) {
    r.origFile = v.text("orig-");
    v.set(r.txCurrent);
    // Drawn as a 32-bit integer whatever the field's own type is, so the value is a whole number
    // without the quarter that set() would add to a floating-point field.
    r.vabMaxTx = v.next<std::int32_t>();
    v.set(r.electrodeArrayCode);
    v.set(r.stackMin);
    v.set(r.stackMax);
    v.set(r.crenErrorRho);
    v.set(r.crenErrorM);
    v.set(r.injectionTime);
    v.set(r.vDelay);
    v.set(r.firstWindowStart);
    v.fill(r.windowWidths);
    v.set(r.computeFilter);
    v.set(r.trigSynchro);
    v.set(r.samplingRateCode);
    // The list holds pointers, so that the fields themselves are filled and not copies. Each one
    // must be exactly a std::uint8_t; a field whose type changes no longer compiles here and has
    // to move to a set() call of its own.
    for (std::uint8_t* byte :
         {&r.vmnRequest, &r.vabRequest, &r.typeOfTxRegulation, &r.injectionMode, &r.gainAuto,
          &r.timeSet, &r.timeMode, &r.typeOfSwitch, &r.startSynchro})
        v.set(*byte);
    v.set(r.gmtOffset);
    v.set(r.mErrorUnitCode);
}

void fillSequence(Values& v, BinxEncodedRecord& r) {
    r.seqFile = v.text("seq-");
    for (std::uint32_t* value :
         {&r.typeOfSequence, &r.auxiliaryA, &r.trigSyncChannel, &r.auxiliaryB})
        v.set(*value);
    // The signed fields need a list apart from the unsigned ones above, since one list of pointers
    // can have just one type.
    for (std::int32_t* value : {&r.quadripoleMeasured, &r.firstQuadripoleId, &r.lastQuadripoleId,
                                &r.electrodeCount, &r.firstElectrodeId, &r.lastElectrodeId})
        v.set(*value);
    v.set(r.spacing);
    v.set(r.vChannel);
    v.set(r.iChannel);
    v.set(r.gapFiller);
    v.set(r.inputRangeFlag);
    v.set(r.gainIndex);
    v.set(r.gain);
    v.set(r.offset);
}

void fillPlace(Values& v, BinxEncodedRecord& r) {
    // The electrode at position 0 gets coordinate type 1, the next one 2, and so on, while the
    // grid origin gets 5. Places that are read in the wrong order therefore differ in type as well
    // as in coordinates.
    for (std::size_t e = 0; e < r.electrodes.size(); ++e)
        r.electrodes[e] = distinctGeo(v, static_cast<std::int16_t>(e + 1));
    r.grid.origin = distinctGeo(v, 5);
    v.set(r.grid.localX);
    v.set(r.grid.localY);
    for (std::uint8_t* byte :
         {&r.alarm, &r.typeOfRemote, &r.shutdownRs, &r.com0Enabled, &r.com1Enabled, &r.rs485Enabled,
          &r.wifiEnabled, &r.gpsEnabled, &r.lastDataStored, &r.statusC0, &r.ignore})
        v.set(*byte);
    v.set(r.vGpsX);
    v.set(r.vGpsY);
    v.set(r.deviceCode);
    v.set(r.projectNameIndex);
    r.keyText1 = v.text("key1-");
    r.keyText2 = v.text("key2-");
    // Both forms of the key texts are filled, with different prefixes. Reading version 1 is
    // expected to give the text of the blocks, so a reader that picks the wrong form is caught.
    const std::string block1 = v.text("block1-");
    const std::string block2 = v.text("block2-");
    // std::copy checks no length, so the text must fit the block: seven characters of prefix and a
    // four-digit number take 11 of its 28 bytes. A longer prefix has to stay within that size.
    std::copy(block1.begin(), block1.end(), r.keyBlock1.begin());
    std::copy(block2.begin(), block2.end(), r.keyBlock2.begin());
    v.set(r.coleColeTau);
    v.set(r.coleColeM);
    v.set(r.coleColeC);
    v.set(r.ppsFlag1);
    v.fill(r.legacyBlocks);
}

void fillCounters(Values& v, BinxEncodedRecord& r) {
    for (std::int32_t* value :
         {&r.quadripoleCount, &r.remoteQuadripoleCount, &r.gapFillerCount, &r.minInjectionCount,
          &r.skippedQuadripoleCount, &r.skippedElectrodeCount, &r.injectionCount})
        v.set(*value);
    v.set(r.waitRsCheck);
    v.set(r.rsCheckStored);
    v.set(r.rsCheckSaved);
    v.set(r.externalBattery);
    v.set(r.statusC1);
    v.set(r.statusC2);
    for (std::uint32_t* value : {&r.txInAsked, &r.monitoring, &r.switchError, &r.scriptCmdIndex,
                                 &r.statusW1, &r.trigOffset})
        v.set(*value);
    v.set(r.vUserSerial);
    v.fill(r.statusW2toW5);
}

void fillVersion3And4(Values& v, BinxEncodedRecord& r) {
    for (std::uint8_t* byte : {&r.abUsed, &r.mnUsed, &r.statusC3, &r.statusC4, &r.switchQuosh})
        v.set(*byte);
    v.set(r.copyOrMoveOnUsb);
    v.fill(r.statusC5toC7);
    v.set(r.ppsFlag2);
    v.set(r.numberOfSamrel);
    v.set(r.samrelNumber);
    v.set(r.multiTxKey);
    v.set(r.typeOfSyncMultiSeq);
    v.set(r.switchFirstElectrodeId);
    v.set(r.switchLastElectrodeId);
    v.set(r.waterDepth);
    v.set(r.spacing10cm);
    v.set(r.sounderOffsetCm);
    v.set(r.delayBeforeAcquisition);
    v.set(r.waterResistivity);
    for (std::uint8_t* byte : {&r.continuousSurvey, &r.continuousSurveyGps, &r.statusC8,
                               &r.continuousSurveyMarker, &r.statusC9, &r.externalTxBattery})
        v.set(*byte);
}

void fillLaterVersions(Values& v, BinxEncodedRecord& r) {
    v.set(r.txStatus.regC);
    v.set(r.txStatus.regI);
    v.set(r.txStatus.regP);
    // These must be 0 or 1, because toTxStatus() turns them into bools and fromTxStatus() gives
    // back 0 or 1. flag() alternates, so neighbouring flags differ and an exchange of two
    // neighbours shows.
    for (std::uint8_t* flag : {&r.txStatus.emergency, &r.txStatus.overCurrent, &r.txStatus.openLine,
                               &r.txStatus.overHeat, &r.txStatus.lowBattery})
        *flag = v.flag();
    v.set(r.statusW6);
    v.set(r.vSerial);
    v.set(r.iSerial);
    v.set(r.iUserSerial);
    v.set(r.iGpsX);
    v.set(r.iGpsY);
    v.set(r.txVersion);
    v.set(r.resultId);
    v.set(r.computationType);
    v.set(r.polarizationComputeType);
    // A braced list is evaluated from left to right, so the second id is the first plus 8: one
    // from the counter and seven added. The ids are unlike and ascending, and so keep their number
    // and order even in a container that sorts or drops duplicates.
    r.associatedResultIds = {v.next<std::uint64_t>(), v.next<std::uint64_t>() + 7};
    v.fill(r.windows01);
    v.fill(r.windows23);
    v.set(r.further01);
    v.set(r.further23);
    // The keys are (0, 1), (1, 2) and (2, 3). They have to differ, since toRecord() stores entries
    // by key and a repeated one would replace the earlier entry. They also rise, so a table
    // ordered by key gives them back in the order in which they were added.
    for (std::uint8_t key = 0; key < 3; ++key) {
        BinxEncodedWindowEntry entry;
        entry.computationType = key;
        entry.polarizationComputeType = static_cast<std::uint8_t>(key + 1);
        v.fill(entry.windows);
        v.set(entry.further);
        r.windowEntries.push_back(entry);
    }
    v.set(r.statusC10);
    // Set to 1 and not drawn, because toRecord() reduces the flag to a bool and any other nonzero
    // value would not survive the way back.
    r.globalGrid = 1;
}

BINX_GeoSpec toSpec(const BinxEncodedGeoSpec& s) {
    return BINX_GeoSpec(s.unusedNode, s.coordType, s.utmGridChar, s.utmZone, s.electrodeIndex,
                        s.north != 0);
}

BINX_Geo toGeo(const BinxEncodedGeo& g) {
    return BINX_Geo(g.x, g.y, g.z, g.depth, toSpec(g.geoSpec));
}

// Undoes toSpec() member by member. A member added to one of the two has to be added to the other,
// or a round trip loses it.
BinxEncodedGeoSpec fromSpec(const BINX_GeoSpec& s) {
    BinxEncodedGeoSpec geoSpec;
    geoSpec.unusedNode = s.get_unused_node();
    geoSpec.coordType = static_cast<std::int16_t>(s.get_geo_type());
    geoSpec.utmGridChar = s.getUtmGridChar();
    geoSpec.utmZone = s.get_utm_zone();
    geoSpec.electrodeIndex = s.get_elec_index();
    geoSpec.north = s.get_north_hemisphere();
    return geoSpec;
}

BinxEncodedGeo fromGeo(const BINX_Geo& g) {
    // The values are matched by position, so their order must be that of the members of
    // BinxEncodedGeo: x, y, z, depth, geoSpec.
    return BinxEncodedGeo{g.getX(), g.getY(), g.getZ(), g.getDepth(), fromSpec(g.getGeoSpec())};
}

BINX_TxStatus toTxStatus(const testsupport::BinxEncodedTxStatus& s) {
    BINX_TxStatus status;
    status.setStatRegC(s.regC);
    status.setStatRegI(s.regI);
    status.setStatRegP(s.regP);
    status.setEmergency(s.emergency != 0);
    status.setOverCurrent(s.overCurrent != 0);
    status.setOpenLine(s.openLine != 0);
    status.setOverHeat(s.overHeat != 0);
    status.setLowBattery(s.lowBattery != 0);
    return status;
}

testsupport::BinxEncodedTxStatus fromTxStatus(const BINX_TxStatus& s) {
    // Also matched by position: the three registers in the order C, I, P, then the five flags. Two
    // flags exchanged here would still compile, since they have the same type.
    return {s.getStatRegC(),   s.getStatRegI(), s.getStatRegP(), s.isEmergency(),
            s.isOverCurrent(), s.isOpenLine(),  s.isOverHeat(),  s.isLowBattery()};
}

} // namespace

BinxEncodedRecord distinctRecord(int seed) {
    Values v(seed);
    BinxEncodedRecord r;
    fillValues(v, r);
    fillSettings(v, r);
    fillSequence(v, r);
    fillPlace(v, r);
    fillCounters(v, r);
    fillVersion3And4(v, r);
    fillLaterVersions(v, r);
    return r;
}

// The fields that both records hold under the same name and in the same form.
#define BINX_SAME_FIELDS(X)                                                                                        \
    X(version)                                                                                                     \
    X(vStartDate)                                                                                                  \
    X(iStartDate)                                                                                                  \
    X(overloadFlag)                                                                                                \
    X(stackCount)                                                                                                  \
    X(selfPotential)                                                                                               \
    X(vp) X(injectedCurrent) X(m) X(windowChargeabilities) X(geometricFactor) X(resistivity) X(                    \
        relativeDeviation) X(mError) X(rsCheck) X(vab) X(txBattery) X(txTemperature) X(rxBattery)                  \
        X(rxTemperature) X(stackCurve) X(origFile) X(txCurrent) X(vabMaxTx) X(                                     \
            electrodeArrayCode) X(stackMin) X(stackMax) X(crenErrorRho) X(crenErrorM)                              \
            X(injectionTime) X(vDelay) X(firstWindowStart) X(windowWidths) X(computeFilter) X(                     \
                trigSynchro) X(samplingRateCode) X(vmnRequest) X(vabRequest) X(typeOfTxRegulation)                 \
                X(injectionMode) X(gainAuto) X(timeSet) X(timeMode) X(typeOfSwitch) X(                             \
                    startSynchro) X(gmtOffset) X(mErrorUnitCode) X(seqFile) X(typeOfSequence)                      \
                    X(auxiliaryA) X(trigSyncChannel) X(auxiliaryB) X(quadripoleMeasured) X(                        \
                        firstQuadripoleId) X(lastQuadripoleId) X(electrodeCount) X(firstElectrodeId)               \
                        X(lastElectrodeId) X(spacing) X(vChannel) X(iChannel) X(gapFiller) X(                      \
                            inputRangeFlag) X(gainIndex) X(gain) X(offset) X(alarm) X(typeOfRemote)                \
                            X(shutdownRs) X(com0Enabled) X(com1Enabled) X(rs485Enabled) X(                         \
                                wifiEnabled) X(gpsEnabled) X(lastDataStored) X(statusC0) X(ignore)                 \
                                X(vGpsX) X(vGpsY) X(deviceCode) X(iNameIndex) X(vNameIndex) X(                     \
                                    projectNameIndex) X(keyText1) X(keyText2) X(coleColeTau)                       \
                                    X(coleColeM) X(coleColeC) X(ppsFlag1) X(quadripoleCount) X(                    \
                                        remoteQuadripoleCount) X(gapFillerCount)                                   \
                                        X(minInjectionCount) X(skippedQuadripoleCount) X(                          \
                                            skippedElectrodeCount) X(injectionCount) X(waitRsCheck)                \
                                            X(rsCheckStored) X(rsCheckSaved) X(externalBattery) X(                 \
                                                statusC1) X(statusC2) X(txInAsked) X(monitoring)                   \
                                                X(switchError) X(scriptCmdIndex) X(statusW1) X(                    \
                                                    trigOffset) X(vUserSerial) X(statusW2toW5) X(abUsed)           \
                                                    X(mnUsed) X(statusC3) X(statusC4) X(switchQuosh) X(            \
                                                        copyOrMoveOnUsb) X(statusC5toC7) X(ppsFlag2)               \
                                                        X(numberOfSamrel) X(samrelNumber) X(multiTxKey) X(         \
                                                            typeOfSyncMultiSeq) X(switchFirstElectrodeId)          \
                                                            X(switchLastElectrodeId) X(waterDepth) X(              \
                                                                spacing10cm) X(sounderOffsetCm)                    \
                                                                X(delayBeforeAcquisition) X(                       \
                                                                    waterResistivity) X(continuousSurvey)          \
                                                                    X(continuousSurveyGps) X(statusC8) X(          \
                                                                        continuousSurveyMarker) X(statusC9)        \
                                                                        X(externalTxBattery) X(                    \
                                                                            statusW6) X(vSerial)                   \
                                                                            X(iSerial) X(iUserSerial) X(           \
                                                                                iGpsX) X(iGpsY)                    \
                                                                                X(txVersion) X(                    \
                                                                                    resultId)                      \
                                                                                    X(computationType)             \
                                                                                        X(polarizationComputeType) \
                                                                                            X(statusC10)

// Fields that are neither in the shared list nor handled below are not carried over: keyBlock1,
// keyBlock2, legacyBlocks, windows01, windows23, further01 and further23 have no counterpart in
// the result. A new field that is forgotten in the list keeps its default here without a compile
// error.
BinxRecord toRecord(const BinxEncodedRecord& encoded) {
    BinxRecord record;
// Expands to one assignment per listed field, for example record.vp = encoded.vp;. The macro is
// undefined right after use, so that it does not reach the code below.
#define BINX_COPY_TO_RECORD(field) record.field = encoded.field;
    BINX_SAME_FIELDS(BINX_COPY_TO_RECORD)
#undef BINX_COPY_TO_RECORD
    for (std::size_t e = 0; e < encoded.electrodes.size(); ++e)
        record.quadrupole.setElectrode(static_cast<ElectrodeName>(e), toGeo(encoded.electrodes[e]));
    const BinxEncodedGeo& origin = encoded.grid.origin;
    // The fourth argument is the depth of the encoded origin, which for a grid carries the
    // orientation: toEncoded() fills the same member from getOrientation().
    record.gridOrigin =
        BINX_GridGeo(origin.x, origin.y, origin.z, origin.depth, toSpec(origin.geoSpec),
                     encoded.grid.localX, encoded.grid.localY);
    record.txStatus = toTxStatus(encoded.txStatus);
    record.associatedResultIds = {encoded.associatedResultIds.begin(),
                                  encoded.associatedResultIds.end()};
    for (const BinxEncodedWindowEntry& entry : encoded.windowEntries) {
        const BinxWindowKey key{entry.computationType, entry.polarizationComputeType};
        // Assignment through the key means that of two entries with one key the later wins, and
        // the table then has fewer entries than the encoded list.
        record.windowTable[key] = BinxWindowSet{entry.windows, entry.further};
    }
    // Any nonzero byte counts as set, and toEncoded() gives it back as 1.
    record.globalGrid = encoded.globalGrid != 0;
    return record;
}

// The way back from toRecord(), used to compare what was read with what was encoded. The members
// that a BinxRecord does not hold, such as the key blocks and the legacy blocks, stay at their
// defaults, so an expected record has to have them cleared before the two are compared.
BinxEncodedRecord toEncoded(const BinxRecord& record) {
    BinxEncodedRecord encoded;
#define BINX_COPY_TO_ENCODED(field) encoded.field = record.field;
    BINX_SAME_FIELDS(BINX_COPY_TO_ENCODED)
#undef BINX_COPY_TO_ENCODED
    for (std::size_t e = 0; e < encoded.electrodes.size(); ++e)
        encoded.electrodes[e] = fromGeo(record.quadrupole.getElectrode(e));
    const BINX_GridGeo& origin = record.gridOrigin;
    encoded.grid.origin = BinxEncodedGeo{origin.getX(), origin.getY(), origin.getZ(),
                                         origin.getOrientation(), fromSpec(origin.getGeoSpec())};
    encoded.grid.localX = origin.getLocalX();
    encoded.grid.localY = origin.getLocalY();
    encoded.txStatus = fromTxStatus(record.txStatus);
    encoded.associatedResultIds = {record.associatedResultIds.begin(),
                                   record.associatedResultIds.end()};
    // Entries come out in the table's own order, whatever order they were encoded in. A comparison
    // of whole records therefore needs an expected list in that order.
    for (const auto& [key, set] : record.windowTable)
        encoded.windowEntries.push_back({key.first, key.second, set.windows, set.further});
    encoded.globalGrid = record.globalGrid;
    return encoded;
}

// The four-iterator form of std::mismatch stops at the end of the shorter string, so strings of
// unlike length can be passed. For abc and abcd the text gives sizes 3 and 4 and byte 3, the place
// where the shorter one ends; for equal strings the byte is their size.
std::string firstDifference(const std::string& actual, const std::string& expected) {
    const auto difference =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(difference - actual.begin());
}

std::filesystem::path writeFile(const std::filesystem::path& folder, const std::string& name,
                                const std::string& bytes) {
    const std::filesystem::path path = folder / name;
    // Binary mode keeps the bytes as they are; in text mode some platforms would turn each byte 10
    // into two and shift what follows. An existing file of that name is replaced.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("test file not written: " + path.string());
    // The stream is closed as the function returns, so the caller can open the path for reading at
    // once.
    return path;
}

} // namespace binxtest
