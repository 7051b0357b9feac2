#include "setupdialogs/binxexport/StartStatusFields.h"

namespace om_utils {

namespace {

// Takes the whole BINX_Data because these values go through its setters, while the other helpers
// assign to the record's fields directly.
void writeTransmitterStatus(const BareDeviceStatus& start, BINX_Data& data) {
    data.setStatRegC(start.statRegC());
    data.setStatRegI(start.statRegI());
    data.setStatRegP(start.statRegP());
    data.setEmergency(start.hasEmergency());
    data.setOverCurrent(start.hasOverCurrent());
    data.setOpenLine(start.hasOpenLine());
    data.setOverHeat(start.hasOverHeat());
    data.setLowBattery(start.hasLowBat());
}

void writeSettings(const BareDeviceStatus& start, BinxRecord& r) {
    r.computeFilter = start.getComputeFilter();
    r.vmnRequest = start.getVMNRequest();
    r.vabRequest = start.getVABRequest();
    r.typeOfTxRegulation = start.getTypeOfTxRegulation();
    r.gainAuto = start.hasGainAuto();
    r.timeSet = start.getTimeSet();
    r.timeMode = start.getTimeMode();
    r.typeOfSwitch = start.getTypeOfSwitch();
    r.startSynchro = start.getStartSynchro();
    r.typeOfSequence = start.getTypeOfSequence();
}

// The injection count is left out here on purpose of the split: writeStartStatus sets it, as it
// may come from the other start. The minimum injection count does belong to the V start.
void writeSequenceCounters(const BareDeviceStatus& start, BinxRecord& r) {
    r.quadripoleMeasured = start.getQuadripoleMeasured();
    r.quadripoleCount = start.getNQuadripole();
    r.remoteQuadripoleCount = start.getNRemoteQuadripole();
    r.gapFillerCount = start.getNGapFiller();
    r.minInjectionCount = start.getNInjectionMin();
    r.skippedQuadripoleCount = start.getNSkippedQuadripole();
    r.skippedElectrodeCount = start.getNSkippedElectrode();
    r.firstQuadripoleId = start.getFirstQuadripoleId();
    r.lastQuadripoleId = start.getLastQuadripoleId();
    r.electrodeCount = start.getNElectrode();
    r.firstElectrodeId = start.getFirstElectrodeId();
    r.lastElectrodeId = start.getLastElectrodeId();
    r.spacing = start.getSpacing();
}

void writeUnitFlags(const BareDeviceStatus& start, BinxRecord& r) {
    r.alarm = start.hasAlarm();
    r.typeOfRemote = start.getTypeOfRemote();
    r.shutdownRs = start.isShutdownRs();
    r.com0Enabled = start.isCom0Enabled();
    r.com1Enabled = start.isCom1Enabled();
    r.rs485Enabled = start.isRS485Enabled();
    r.wifiEnabled = start.isWifiEnabled();
    r.gpsEnabled = start.isGpsEnabled();
    r.lastDataStored = start.isLastDataStored();
    r.scriptCmdIndex = start.getScriptCmdIndex();
    r.waitRsCheck = start.getWaitRsCheck();
    r.rsCheckStored = start.isRsCheckStored();
    r.rsCheckSaved = start.isRsCheckSaved();
    r.txInAsked = start.isTxInAsked();
    r.monitoring = start.isMonitoring();
}

// The two switch electrode ids are narrowed to 16 bits, so they keep their value only up to 32767.
void writeSurveyAndSwitch(const BareDeviceStatus& start, BinxRecord& r) {
    r.continuousSurvey = start.getContinuousSurvey();
    r.continuousSurveyGps = start.getContinuousSurveyGps();
    r.continuousSurveyMarker = start.getContinousSurveyMarker();
    r.externalBattery = start.hasExternalBat();
    r.switchError = start.hasSwitchError();
    r.switchQuosh = start.isSwitchQuoshOn();
    r.copyOrMoveOnUsb = start.getCopyOrMoveOnUsb();
    r.externalTxBattery = start.hasExternalTxBat();
    r.numberOfSamrel = start.getNumberOfSamrel();
    r.typeOfSyncMultiSeq = start.getTypeOfSyncMultiSeq();
    r.switchFirstElectrodeId = static_cast<std::int16_t>(start.getSwitchFirstElectrodeId());
    r.switchLastElectrodeId = static_cast<std::int16_t>(start.getSwitchLastElectrodeId());
    r.txVersion = start.getTxVersion();
}

} // namespace

// Both starts are only read during the call. A null iStart is allowed and simply means that the V
// start supplies every value.
void writeStartStatus(const BareDeviceStatus& vStart, const BareDeviceStatus* iStart,
                      BINX_Data& data) {
    BinxRecord& r = data.record;
    r.stackMin = vStart.getStackMin();
    r.stackMax = vStart.getStackMax();
    r.vab = static_cast<float>(vStart.getVAB());
    r.vabMaxTx = vStart.getVABMaxTx();
    r.trigOffset = vStart.getTrigOffset();
    writeTransmitterStatus(vStart, data);
    writeSettings(vStart, r);
    writeSequenceCounters(vStart, r);
    r.injectionCount = (iStart ? *iStart : vStart).getNInjection();
    writeUnitFlags(vStart, r);
    writeSurveyAndSwitch(vStart, r);
}

} // namespace om_utils
