/*
 * Turns the bytes of one record into a BinxRecord in a single forward pass. The version is read
 * first and kept in the record, and later steps test it to decide which fields the stream holds at
 * that point. The order of the reads is the format: one read too many or too few shifts everything
 * after it. Two late steps depend on earlier ones: the window table may be filled from the
 * measurement's windows and vp, and the global grid flag may be derived from the grid origin.
 */
#include "recorderloader/binx/BinxRecordReading.h"

#include <algorithm>

namespace {

// The first record version that carries each group of fields.
constexpr std::int32_t s_key_texts_version = 2;
constexpr std::int32_t s_version3 = 3;
constexpr std::int32_t s_version4 = 4;
// Up to this version the tx status sits at the end of the version 3 fields; from the next one on
// it opens the device fields. The two constants must stay adjacent, so that each version from 3 on
// reads the status exactly once.
constexpr std::int32_t s_last_packed_status_version = 5;
constexpr std::int32_t s_tx_status_version = 6;
constexpr std::int32_t s_status_w6_version = 7;
constexpr std::int32_t s_serials_version = 8;
constexpr std::int32_t s_no_legacy_blocks_version = 9;
constexpr std::int32_t s_i_gps_version = 10;
constexpr std::int32_t s_result_ids_version = 11;
constexpr std::int32_t s_global_grid_version = 13;
constexpr std::int32_t s_compute_type_version = 14;
constexpr std::int32_t s_status_c10_version = 16;
// The one version after 13 without the global grid flag.
constexpr std::int32_t s_version_without_global_grid = 14;

// Version 1 holds the key texts in fixed blocks; versions below 9 hold three
// 16-byte blocks after the first PPS flag.
constexpr std::size_t s_key_block_size = 28;
constexpr std::uint64_t s_legacy_blocks_size = 3 * 16;

std::string readKeyText(BinxInput& in, std::int32_t version) {
    if (version >= s_key_texts_version)
        return in.readString();
    // Version 0 and negative versions take no bytes here and give an empty text.
    if (version < 1)
        return {};
    std::array<char, s_key_block_size> block{};
    in.readBytes(block.data(), block.size());
    // The text ends at the first NUL. A text that fills all 28 bytes has none, and find then
    // returns the end, so the whole block is kept.
    return std::string(block.begin(), std::find(block.begin(), block.end(), '\0'));
}

// The windows and vp read here are needed again by readComputations, which builds the window table
// of versions below 11 from them alone.
void readMeasurement(BinxInput& in, BinxRecord& r) {
    in.read(r.vStartDate);
    in.read(r.iStartDate);
    in.read(r.overloadFlag);
    in.read(r.stackCount);
    in.read(r.selfPotential);
    in.read(r.vp);
    in.read(r.injectedCurrent);
    in.read(r.m);
    in.read(r.windowChargeabilities);
    in.read(r.geometricFactor);
    in.read(r.resistivity);
    in.read(r.relativeDeviation);
    in.read(r.mError);
    in.read(r.rsCheck);
    in.read(r.vab);
    in.read(r.txBattery);
    in.read(r.txTemperature);
    in.read(r.rxBattery);
    in.read(r.rxTemperature);
    in.read(r.stackCurve);
}

// Versions below 3 store this value as a 32-bit integer, so it is read into a local of that width
// and then converted. Reading straight into the field would take the later form of the value.
void readVabMaxTx(BinxInput& in, BinxRecord& r) {
    if (r.version >= s_version3) {
        in.read(r.vabMaxTx);
        return;
    }
    std::int32_t stored = 0;
    in.read(stored);
    r.vabMaxTx = stored;
}

void readAcquisition(BinxInput& in, BinxRecord& r) {
    r.origFile = in.readString();
    in.read(r.txCurrent);
    readVabMaxTx(in, r);
    in.read(r.electrodeArrayCode);
    in.read(r.stackMin);
    in.read(r.stackMax);
    in.read(r.crenErrorRho);
    in.read(r.crenErrorM);
    in.read(r.injectionTime);
    in.read(r.vDelay);
    in.read(r.firstWindowStart);
    in.read(r.windowWidths);
    in.read(r.computeFilter);
    in.read(r.trigSynchro);
    in.read(r.samplingRateCode);
    in.read(r.vmnRequest);
    in.read(r.vabRequest);
    in.read(r.typeOfTxRegulation);
    in.read(r.injectionMode);
    in.read(r.gainAuto);
    in.read(r.timeSet);
    in.read(r.timeMode);
    in.read(r.typeOfSwitch);
    in.read(r.startSynchro);
    in.read(r.gmtOffset);
    in.read(r.mErrorUnitCode);
}

void readSequence(BinxInput& in, BinxRecord& r) {
    r.seqFile = in.readString();
    in.read(r.typeOfSequence);
    in.read(r.auxiliaryA);
    in.read(r.trigSyncChannel);
    in.read(r.auxiliaryB);
    in.read(r.quadripoleMeasured);
    in.read(r.firstQuadripoleId);
    in.read(r.lastQuadripoleId);
    in.read(r.electrodeCount);
    in.read(r.firstElectrodeId);
    in.read(r.lastElectrodeId);
    in.read(r.spacing);
    in.read(r.vChannel);
    in.read(r.iChannel);
    in.read(r.gapFiller);
    in.read(r.inputRangeFlag);
    in.read(r.gainIndex);
    in.read(r.gain);
    in.read(r.offset);
}

void readUnit(BinxInput& in, BinxRecord& r) {
    // Both objects take their own bytes from the underlying stream, starting where the previous
    // read ended, so they must be built in this order. They get the version because their stored
    // form may depend on it.
    r.quadrupole = BINX_Quadrupole(in.stream(), r.version);
    r.gridOrigin = BINX_GridGeo(in.stream(), r.version);
    in.read(r.alarm);
    in.read(r.typeOfRemote);
    in.read(r.shutdownRs);
    in.read(r.com0Enabled);
    in.read(r.com1Enabled);
    in.read(r.rs485Enabled);
    in.read(r.wifiEnabled);
    in.read(r.gpsEnabled);
    in.read(r.lastDataStored);
    in.read(r.statusC0);
    in.read(r.ignore);
    in.read(r.vGpsX);
    in.read(r.vGpsY);
    in.read(r.deviceCode);
    in.read(r.iNameIndex);
    in.read(r.vNameIndex);
    in.read(r.projectNameIndex);
}

void readFits(BinxInput& in, BinxRecord& r) {
    r.keyText1 = readKeyText(in, r.version);
    r.keyText2 = readKeyText(in, r.version);
    in.read(r.coleColeTau);
    in.read(r.coleColeM);
    in.read(r.coleColeC);
    in.read(r.ppsFlag1);
    // Versions below 9 have 48 bytes here that the record does not keep. They must still be passed
    // over, or the counters would be read from the wrong place.
    if (r.version < s_no_legacy_blocks_version)
        in.skip(s_legacy_blocks_size);
}

void readCounters(BinxInput& in, BinxRecord& r) {
    in.read(r.quadripoleCount);
    in.read(r.remoteQuadripoleCount);
    in.read(r.gapFillerCount);
    in.read(r.minInjectionCount);
    in.read(r.skippedQuadripoleCount);
    in.read(r.skippedElectrodeCount);
    // This field lies in the middle of the counters, so it cannot move to readVersion3Fields
    // although it has the same first version.
    if (r.version >= s_version3)
        in.read(r.injectionCount);
    in.read(r.waitRsCheck);
    in.read(r.rsCheckStored);
    in.read(r.rsCheckSaved);
    in.read(r.externalBattery);
    in.read(r.statusC1);
    in.read(r.statusC2);
    in.read(r.txInAsked);
    in.read(r.monitoring);
    in.read(r.switchError);
    in.read(r.scriptCmdIndex);
    in.read(r.statusW1);
    in.read(r.trigOffset);
    in.read(r.vUserSerial);
    in.read(r.statusW2toW5);
}

void readVersion3Fields(BinxInput& in, BinxRecord& r) {
    in.read(r.abUsed);
    in.read(r.mnUsed);
    in.read(r.statusC3);
    in.read(r.statusC4);
    in.read(r.switchQuosh);
    in.read(r.copyOrMoveOnUsb);
    in.read(r.statusC5toC7);
    in.read(r.ppsFlag2);
    in.read(r.numberOfSamrel);
    in.read(r.samrelNumber);
    in.read(r.multiTxKey);
    in.read(r.typeOfSyncMultiSeq);
    in.read(r.switchFirstElectrodeId);
    in.read(r.switchLastElectrodeId);
    // Reached for versions 3 to 5 only. Versions below 3 read no tx status at all, and later ones
    // read it in readDevices.
    if (r.version <= s_last_packed_status_version)
        r.txStatus = BINX_TxStatus(in.stream(), r.version);
}

void readVersion4Fields(BinxInput& in, BinxRecord& r) {
    in.read(r.waterDepth);
    in.read(r.spacing10cm);
    in.read(r.sounderOffsetCm);
    in.read(r.delayBeforeAcquisition);
    in.read(r.waterResistivity);
    in.read(r.continuousSurvey);
    in.read(r.continuousSurveyGps);
    in.read(r.statusC8);
    in.read(r.continuousSurveyMarker);
    in.read(r.statusC9);
    in.read(r.externalTxBattery);
}

void readDevices(BinxInput& in, BinxRecord& r) {
    if (r.version >= s_tx_status_version)
        r.txStatus = BINX_TxStatus(in.stream(), r.version);
    if (r.version >= s_status_w6_version)
        in.read(r.statusW6);
    if (r.version >= s_serials_version) {
        in.read(r.vSerial);
        in.read(r.iSerial);
        in.read(r.iUserSerial);
    }
    if (r.version >= s_i_gps_version) {
        in.read(r.iGpsX);
        in.read(r.iGpsY);
        in.read(r.txVersion);
        in.read(r.resultId);
    }
}

void readResultIds(BinxInput& in, BinxRecord& r) {
    // The count is read together with the size of one id, 8 bytes, so that a count too large for
    // the stream is refused before the loop starts.
    const std::uint32_t count = in.readCount(sizeof(std::uint64_t));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t id = 0;
        in.read(id);
        r.associatedResultIds.insert(id);
    }
}

// The version 11 test appears twice because the compute type, added in version 14, lies between
// the computation type and the ids. Version 12 reads type, ids and table; version 14 reads both
// types, then ids and table.
void readComputations(BinxInput& in, BinxRecord& r) {
    if (r.version >= s_result_ids_version)
        in.read(r.computationType);
    if (r.version >= s_compute_type_version)
        in.read(r.polarizationComputeType);
    if (r.version >= s_result_ids_version)
        readResultIds(in, r);
    // Called for every version, even those that store no table, since it then builds the entry
    // from the measurement fields. Those must have been read by now.
    r.windowTable = readBinxWindowTable(in, r.version, r.windowChargeabilities, r.vp);
    if (r.version >= s_status_c10_version)
        in.read(r.statusC10);
}

// A latitude/longitude origin away from (0, 0), or a UTM origin.
bool isGlobalOrigin(const BINX_GridGeo& origin) {
    switch (origin.getGeoSpec().get_geo_type()) {
    case GeoSpec::CoordType::LatLong:
        // One coordinate other than zero is enough: (0, 2.5) counts as global, while exactly (0,
        // 0) does not.
        return origin.getX() != 0.0 || origin.getY() != 0.0;
    case GeoSpec::CoordType::Utm:
        return true;
    default:
        return false;
    }
}

// The flag is stored in version 13 and from 15 on, as the last byte of the record. Version 14
// takes the derived branch with the versions below 13, and reading a byte there would consume the
// first byte of whatever follows.
void readGlobalGrid(BinxInput& in, BinxRecord& r) {
    if (r.version >= s_global_grid_version && r.version != s_version_without_global_grid) {
        std::uint8_t stored = 0;
        in.read(stored);
        r.globalGrid = stored != 0;
    } else {
        r.globalGrid = isGlobalOrigin(r.gridOrigin);
    }
}

} // namespace

// A version above 16 is read with the layout of version 16, as no upper limit is tested. The
// returned record keeps the version it was read in.
BinxRecord readBinxRecord(BinxInput& in) {
    BinxRecord r;
    in.read(r.version);
    readMeasurement(in, r);
    readAcquisition(in, r);
    readSequence(in, r);
    readUnit(in, r);
    readFits(in, r);
    readCounters(in, r);
    if (r.version >= s_version3)
        readVersion3Fields(in, r);
    if (r.version >= s_version4)
        readVersion4Fields(in, r);
    readDevices(in, r);
    readComputations(in, r);
    readGlobalGrid(in, r);
    return r;
}
