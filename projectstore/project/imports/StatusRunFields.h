#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/project/imports/StartImportRules.h"
#include "projectstore/storage/StatusRecord.h"

// Fills the columns of a status row that every source of a start (a
// recording reader, a result record, a status) gives through getters of
// the same names: the recorded settings and counters of the start, the
// trigger settings, the status registers and the electrode disposition.
// `start` is what the source's getters take: the start's index for a
// recording reader, nothing for the others.
template <class Source, class... Start>
void fillStatusRun(Project_Status_t& row, const Source& source, const Start&... start) {
    row.VAB = source.getVAB(start...);
    row.continuousSurveyMarker = source.getContinousSurveyMarker(start...);
    row.VABMaxTx = source.getVABMaxTx(start...);
    row.stackMin = source.getStackMin(start...);
    row.stackMax = source.getStackMax(start...);
    row.crenErrorRho = source.getCrenErrorRho(start...);
    row.crenErrorM = source.getCrenErrorM(start...);
    row.emergency = source.hasEmergency(start...);
    row.overCurrent = source.hasOverCurrent(start...);
    row.openLine = source.hasOpenLine(start...);
    row.overHeat = source.hasOverHeat(start...);
    row.lowBat = source.hasLowBat(start...);
    row.computeFilter = source.getComputeFilter(start...);
    row.VMNRequest = source.getVMNRequest(start...);
    row.VABRequest = source.getVABRequest(start...);
    row.TXRegType = source.getTypeOfTxRegulation(start...);
    row.gainAuto = source.hasGainAuto(start...);
    row.timeSet = source.getTimeSet(start...);
    row.timeMode = source.getTimeMode(start...);
    row.switchType = source.getTypeOfSwitch(start...);
    row.startSynchro = source.getStartSynchro(start...);
    row.sequenceType = source.getTypeOfSequence(start...);
    row.quadMeasured = source.getQuadripoleMeasured(start...);
    row.quadN = source.getNQuadripole(start...);
    row.remoteQuadN = source.getNRemoteQuadripole(start...);
    row.gapFillerN = source.getNGapFiller(start...);
    row.injectionMinN = source.getNInjectionMin(start...);
    row.skippedQuadN = source.getNSkippedQuadripole(start...);
    row.skippedElecN = source.getNSkippedElectrode(start...);
    row.firstQuadId = source.getFirstQuadripoleId(start...);
    row.lastQuadId = source.getLastQuadripoleId(start...);
    row.elecN = source.getNElectrode(start...);
    row.firstElecId = source.getFirstElectrodeId(start...);
    row.lastElecId = source.getLastElectrodeId(start...);
    row.injectionN = source.getNInjection(start...);
    row.spacing = source.getSpacing(start...);
    row.alarm = source.hasAlarm(start...);
    row.remoteType = source.getTypeOfRemote(start...);
    row.shutdownRS = source.isShutdownRs(start...);
    row.com0 = source.isCom0Enabled(start...);
    row.com1 = source.isCom1Enabled(start...);
    row.RS485 = source.isRS485Enabled(start...);
    row.wifi = source.isWifiEnabled(start...);
    row.gps = source.isGpsEnabled(start...);
    row.lastDataStored = source.isLastDataStored(start...);
    row.scriptCmdIndex = source.getScriptCmdIndex(start...);
    row.waitRSCheck = source.getWaitRsCheck(start...);
    row.RSCheckStored = source.isRsCheckStored(start...);
    row.RSCheckSaved = source.isRsCheckSaved(start...);
    row.TXInAsked = source.isTxInAsked(start...);
    row.monitoring = source.isMonitoring(start...);
    row.continuousSurvey = source.getContinuousSurvey(start...);
    row.continuousSurveyGps = source.getContinuousSurveyGps(start...);
    row.batExt = source.hasExternalBat(start...);
    row.switchError = source.hasSwitchError(start...);
    row.switchQuosh = source.isSwitchQuoshOn(start...);
    row.copyOrMoveUsb = source.getCopyOrMoveOnUsb(start...);
    row.TXBatExt = source.hasExternalTxBat(start...);
    row.samrelN = source.getNumberOfSamrel(start...);
    row.typeOfSyncMultiSeq = source.getTypeOfSyncMultiSeq(start...);
    row.switchFirstElecId = source.getSwitchFirstElectrodeId(start...);
    row.switchLastElecId = source.getSwitchLastElectrodeId(start...);
    row.TXVersion = source.getTxVersion(start...);
    row.RXVersion = source.getRxVersion(start...);
    row.trigSynchro = source.getTrigSynchro(start...);
    row.trigOffset = source.getTrigOffset(start...);
    row.statRegC = source.statRegC(start...);
    row.statRegI = source.statRegI(start...);
    row.statRegP = source.statRegP(start...);
    row.elecDispo = source.getElectrodeDisposition(start...);
}

// Fills the columns of a start's conditions that a recording reader (for a
// start index) and a result record (for a side) give through getters of
// the same names: time zone, multi-transmitter key, batteries and
// temperatures, local offsets, sample and start times, current and the
// folded grid orientation; the GPS columns come from `gps`.
template <class Source, class Which>
void fillStartConditions(Project_Status_t& row, const Source& source, const Which& which,
                         const GeographicPoint& gps) {
    row.gmt_offset = source.getGmtOffset(which);
    row.multi_tx = source.getMultiTxKey(which);
    row.rx_bat = source.getRxBat(which);
    row.rx_temp = source.getRxTemp(which);
    row.tx_bat = source.getTxBat(which);
    row.tx_temp = source.getTxTemp(which);
    row.gps_lat = gps.latitude();
    row.gps_long = gps.longitude();
    row.gps_alt = gps.altitude();
    row.local_x = source.getOffsetX(which);
    row.local_y = source.getOffsetY(which);
    const HighPrecisionTime sampleTime = source.getSampleTime(which);
    row.sample_time_s = sampleTime.get_timestamp();
    row.sample_time_ns = sampleTime.get_nanoseconds();
    const HighPrecisionTime startTime = source.getStartTime(which);
    row.start_time_s = startTime.get_timestamp();
    row.start_time_ns = startTime.get_nanoseconds();
    row.tx_current = source.getTxCurrent(which);
    row.raw_orientation = foldedOrientation(source.getGridOrientationRaw(which));
}
