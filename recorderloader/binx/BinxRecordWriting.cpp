/*
 * Writes a record as one fixed sequence of fields, with no version tests, in the order that
 * readBinxRecord follows for versions from 16 on. Each helper is the counterpart of the reading
 * helper for the same group, so a field added, removed or moved here needs the same change there,
 * along with a new version. The helpers append to the shared stream and must run in the order of
 * writeBinxRecord. None of them tests the stream's state, so a caller has to check it after
 * writing.
 */
#include "recorderloader/binx/BinxRecordWriting.h"

#include "recorderloader/binx/BinxOutput.h"

namespace {

void writeMeasurement(std::ostream& out, const BinxRecord& r) {
    // The current version is written, not r.version. A record read as version 2 still holds 2, and
    // storing that number before the current layout would make a reader choose the wrong fields.
    writeField(out, BinxRecord::currentVersion);
    writeField(out, r.vStartDate);
    writeField(out, r.iStartDate);
    writeField(out, r.overloadFlag);
    writeField(out, r.stackCount);
    writeField(out, r.selfPotential);
    writeField(out, r.vp);
    writeField(out, r.injectedCurrent);
    writeField(out, r.m);
    writeArray(out, r.windowChargeabilities);
    writeField(out, r.geometricFactor);
    writeField(out, r.resistivity);
    writeField(out, r.relativeDeviation);
    writeField(out, r.mError);
    writeField(out, r.rsCheck);
    writeField(out, r.vab);
    writeField(out, r.txBattery);
    writeField(out, r.txTemperature);
    writeField(out, r.rxBattery);
    writeField(out, r.rxTemperature);
    writeArray(out, r.stackCurve);
}

void writeAcquisition(std::ostream& out, const BinxRecord& r) {
    writeString(out, r.origFile);
    writeField(out, r.txCurrent);
    // Written in the field's own type, the form read from version 3 on; the 32-bit integer of
    // older versions is not produced.
    writeField(out, r.vabMaxTx);
    writeField(out, r.electrodeArrayCode);
    writeField(out, r.stackMin);
    writeField(out, r.stackMax);
    writeField(out, r.crenErrorRho);
    writeField(out, r.crenErrorM);
    writeField(out, r.injectionTime);
    writeField(out, r.vDelay);
    writeField(out, r.firstWindowStart);
    writeArray(out, r.windowWidths);
    writeField(out, r.computeFilter);
    writeField(out, r.trigSynchro);
    writeField(out, r.samplingRateCode);
    writeField(out, r.vmnRequest);
    writeField(out, r.vabRequest);
    writeField(out, r.typeOfTxRegulation);
    writeField(out, r.injectionMode);
    writeField(out, r.gainAuto);
    writeField(out, r.timeSet);
    writeField(out, r.timeMode);
    writeField(out, r.typeOfSwitch);
    writeField(out, r.startSynchro);
    writeField(out, r.gmtOffset);
    writeField(out, r.mErrorUnitCode);
}

// Mirrors readSequence field for field. None of these fields depends on the version, so the order
// is the same for old and new records.
void writeSequence(std::ostream& out, const BinxRecord& r) {
    writeString(out, r.seqFile);
    writeField(out, r.typeOfSequence);
    writeField(out, r.auxiliaryA);
    writeField(out, r.trigSyncChannel);
    writeField(out, r.auxiliaryB);
    writeField(out, r.quadripoleMeasured);
    writeField(out, r.firstQuadripoleId);
    writeField(out, r.lastQuadripoleId);
    writeField(out, r.electrodeCount);
    writeField(out, r.firstElectrodeId);
    writeField(out, r.lastElectrodeId);
    writeField(out, r.spacing);
    writeField(out, r.vChannel);
    writeField(out, r.iChannel);
    writeField(out, r.gapFiller);
    writeField(out, r.inputRangeFlag);
    writeField(out, r.gainIndex);
    writeField(out, r.gain);
    writeField(out, r.offset);
}

void writeUnit(std::ostream& out, const BinxRecord& r) {
    // The two objects write themselves, in the order in which readUnit builds them. They are given
    // no version, unlike their reading constructors.
    r.quadrupole.writeToFile(out);
    r.gridOrigin.writeToFile(out);
    writeField(out, r.alarm);
    writeField(out, r.typeOfRemote);
    writeField(out, r.shutdownRs);
    writeField(out, r.com0Enabled);
    writeField(out, r.com1Enabled);
    writeField(out, r.rs485Enabled);
    writeField(out, r.wifiEnabled);
    writeField(out, r.gpsEnabled);
    writeField(out, r.lastDataStored);
    writeField(out, r.statusC0);
    writeField(out, r.ignore);
    writeField(out, r.vGpsX);
    writeField(out, r.vGpsY);
    writeField(out, r.deviceCode);
    writeField(out, r.iNameIndex);
    writeField(out, r.vNameIndex);
    writeField(out, r.projectNameIndex);
}

// The key texts go out as strings even if they came from fixed 28-byte blocks, and nothing follows
// the PPS flag, since the 48 extra bytes belong to versions below 9.
void writeFits(std::ostream& out, const BinxRecord& r) {
    writeString(out, r.keyText1);
    writeString(out, r.keyText2);
    writeField(out, r.coleColeTau);
    writeField(out, r.coleColeM);
    writeField(out, r.coleColeC);
    writeField(out, r.ppsFlag1);
}

void writeCounters(std::ostream& out, const BinxRecord& r) {
    writeField(out, r.quadripoleCount);
    writeField(out, r.remoteQuadripoleCount);
    writeField(out, r.gapFillerCount);
    writeField(out, r.minInjectionCount);
    writeField(out, r.skippedQuadripoleCount);
    writeField(out, r.skippedElectrodeCount);
    // Always present in the current layout. For a record read from a version below 3 it is the
    // value BinxRecord had before reading, as no read has set it.
    writeField(out, r.injectionCount);
    writeField(out, r.waitRsCheck);
    writeField(out, r.rsCheckStored);
    writeField(out, r.rsCheckSaved);
    writeField(out, r.externalBattery);
    writeField(out, r.statusC1);
    writeField(out, r.statusC2);
    writeField(out, r.txInAsked);
    writeField(out, r.monitoring);
    writeField(out, r.switchError);
    writeField(out, r.scriptCmdIndex);
    writeField(out, r.statusW1);
    writeField(out, r.trigOffset);
    writeField(out, r.vUserSerial);
    writeArray(out, r.statusW2toW5);
}

// The tx status is left out on purpose of layout: only versions 3 to 5 hold it at the end of this
// group, and writeDevices writes it instead.
void writeVersion3Fields(std::ostream& out, const BinxRecord& r) {
    writeField(out, r.abUsed);
    writeField(out, r.mnUsed);
    writeField(out, r.statusC3);
    writeField(out, r.statusC4);
    writeField(out, r.switchQuosh);
    writeField(out, r.copyOrMoveOnUsb);
    writeArray(out, r.statusC5toC7);
    writeField(out, r.ppsFlag2);
    writeField(out, r.numberOfSamrel);
    writeField(out, r.samrelNumber);
    writeField(out, r.multiTxKey);
    writeField(out, r.typeOfSyncMultiSeq);
    writeField(out, r.switchFirstElectrodeId);
    writeField(out, r.switchLastElectrodeId);
}

// A record read from version 3 or lower has had none of these fields set by the reader, yet all
// are written, because the current layout has no way to leave one out.
void writeVersion4Fields(std::ostream& out, const BinxRecord& r) {
    writeField(out, r.waterDepth);
    writeField(out, r.spacing10cm);
    writeField(out, r.sounderOffsetCm);
    writeField(out, r.delayBeforeAcquisition);
    writeField(out, r.waterResistivity);
    writeField(out, r.continuousSurvey);
    writeField(out, r.continuousSurveyGps);
    writeField(out, r.statusC8);
    writeField(out, r.continuousSurveyMarker);
    writeField(out, r.statusC9);
    writeField(out, r.externalTxBattery);
}

void writeDevices(std::ostream& out, const BinxRecord& r) {
    // Must come first in this group, where the reader expects it from version 6 on.
    r.txStatus.writeToFile(out);
    writeField(out, r.statusW6);
    writeField(out, r.vSerial);
    writeField(out, r.iSerial);
    writeField(out, r.iUserSerial);
    writeField(out, r.iGpsX);
    writeField(out, r.iGpsY);
    writeField(out, r.txVersion);
    writeField(out, r.resultId);
}

void writeComputations(std::ostream& out, const BinxRecord& r) {
    writeField(out, r.computationType);
    writeField(out, r.polarizationComputeType);
    // The count precedes the ids as 32 bits, the form readResultIds takes. It is the size of the
    // container, so an id that occurred twice in the file read is counted and written once.
    writeField(out, static_cast<std::uint32_t>(r.associatedResultIds.size()));
    for (const std::uint64_t id : r.associatedResultIds)
        writeField(out, id);
    writeBinxWindowTable(out, r.windowTable);
    writeField(out, r.statusC10);
    // Closes the record with one byte. A flag that was derived from the grid origin on reading is
    // stored from here on, so a later read no longer derives it.
    writeField(out, static_cast<std::uint8_t>(r.globalGrid));
}

} // namespace

// The call order is the file order. Both version groups are written unconditionally, whatever
// version the record was read in.
void writeBinxRecord(std::ostream& out, const BinxRecord& record) {
    writeMeasurement(out, record);
    writeAcquisition(out, record);
    writeSequence(out, record);
    writeUnit(out, record);
    writeFits(out, record);
    writeCounters(out, record);
    writeVersion3Fields(out, record);
    writeVersion4Fields(out, record);
    writeDevices(out, record);
    writeComputations(out, record);
}
