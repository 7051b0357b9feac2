/*
 * Answers questions about one measurement straight from its record, without caching, range checks
 * or changes. Switch fields become bool by a comparison with zero, so a caller cannot tell 1 from
 * another nonzero value. The transmitter faults share one status field, which is asked for each
 * condition separately. Codes and counters pass through as numbers, and their meaning is left to
 * the caller.
 */
#include "recorderloader/binx/BINX_Data.h"

// The recorded settings and counters of the measurement, as the record
// stores them.

double BINX_Data::getVAB() const {
    // Handed over in the record's own unit; no scaling or sign correction takes place here.
    return record.vab;
}

std::uint8_t BINX_Data::getContinousSurveyMarker() const {
    return record.continuousSurveyMarker;
}

double BINX_Data::getVABMaxTx() const {
    return record.vabMaxTx;
}

// The two stack limits are independent fields. Their order is not checked here, so a caller that
// loops from minimum to maximum has to compare them first.
std::uint32_t BINX_Data::getStackMin() const {
    return record.stackMin;
}

std::uint32_t BINX_Data::getStackMax() const {
    return record.stackMax;
}

double BINX_Data::getCrenErrorRho() const {
    return record.crenErrorRho;
}

// Not divided by 1000, unlike getIp, which scales record.m. Bring both to the same unit before
// comparing them.
double BINX_Data::getCrenErrorM() const {
    return record.crenErrorM;
}

// This and the four getters after it query the same txStatus, so several of them can be true for
// one record.
bool BINX_Data::hasEmergency() const {
    return record.txStatus.isEmergency();
}

bool BINX_Data::hasOverCurrent() const {
    return record.txStatus.isOverCurrent();
}

bool BINX_Data::hasOpenLine() const {
    return record.txStatus.isOpenLine();
}

bool BINX_Data::hasOverHeat() const {
    return record.txStatus.isOverHeat();
}

bool BINX_Data::hasLowBat() const {
    return record.txStatus.isLowBattery();
}

std::uint8_t BINX_Data::getComputeFilter() const {
    return record.computeFilter;
}

std::uint8_t BINX_Data::getVMNRequest() const {
    return record.vmnRequest;
}

std::uint8_t BINX_Data::getVABRequest() const {
    return record.vabRequest;
}

std::uint8_t BINX_Data::getTypeOfTxRegulation() const {
    return record.typeOfTxRegulation;
}

// Every nonzero value counts as true: 0 gives false, 1 and 2 both give true. The other bool
// getters below that compare a field with zero follow the same rule.
bool BINX_Data::hasGainAuto() const {
    return record.gainAuto != 0;
}

std::uint8_t BINX_Data::getTimeSet() const {
    return record.timeSet;
}

std::uint8_t BINX_Data::getTimeMode() const {
    return record.timeMode;
}

std::uint8_t BINX_Data::getTypeOfSwitch() const {
    return record.typeOfSwitch;
}

std::uint8_t BINX_Data::getStartSynchro() const {
    return record.startSynchro;
}

// The cast keeps the value modulo 256: a field holding 3 gives 3, and one that could hold 257
// would give 1. getScriptCmdIndex and getCopyOrMoveOnUsb narrow in the same way.
std::uint8_t BINX_Data::getTypeOfSequence() const {
    return static_cast<std::uint8_t>(record.typeOfSequence);
}

// This counter is not clamped, unlike the stack count, which storedStackCount raises to at least
// 0. Check the sign before using it as a size.
int BINX_Data::getQuadripoleMeasured() const {
    return record.quadripoleMeasured;
}

int BINX_Data::getNQuadripole() const {
    return record.quadripoleCount;
}

int BINX_Data::getNRemoteQuadripole() const {
    return record.remoteQuadripoleCount;
}

int BINX_Data::getNGapFiller() const {
    return record.gapFillerCount;
}

int BINX_Data::getNInjectionMin() const {
    return record.minInjectionCount;
}

int BINX_Data::getNSkippedQuadripole() const {
    return record.skippedQuadripoleCount;
}

int BINX_Data::getNSkippedElectrode() const {
    return record.skippedElectrodeCount;
}

int BINX_Data::getFirstQuadripoleId() const {
    return record.firstQuadripoleId;
}

int BINX_Data::getLastQuadripoleId() const {
    return record.lastQuadripoleId;
}

int BINX_Data::getNElectrode() const {
    return record.electrodeCount;
}

int BINX_Data::getFirstElectrodeId() const {
    return record.firstElectrodeId;
}

int BINX_Data::getLastElectrodeId() const {
    return record.lastElectrodeId;
}

int BINX_Data::getNInjection() const {
    return record.injectionCount;
}

// Read from its own field, not worked out from electrode positions or identifiers.
double BINX_Data::getSpacing() const {
    return record.spacing;
}

bool BINX_Data::hasAlarm() const {
    return record.alarm != 0;
}

std::uint8_t BINX_Data::getTypeOfRemote() const {
    return record.typeOfRemote;
}

bool BINX_Data::isShutdownRs() const {
    return record.shutdownRs != 0;
}

bool BINX_Data::isCom0Enabled() const {
    return record.com0Enabled != 0;
}

bool BINX_Data::isCom1Enabled() const {
    return record.com1Enabled != 0;
}

bool BINX_Data::isRS485Enabled() const {
    return record.rs485Enabled != 0;
}

bool BINX_Data::isWifiEnabled() const {
    return record.wifiEnabled != 0;
}

bool BINX_Data::isGpsEnabled() const {
    return record.gpsEnabled != 0;
}

bool BINX_Data::isLastDataStored() const {
    return record.lastDataStored != 0;
}

std::uint8_t BINX_Data::getScriptCmdIndex() const {
    return static_cast<std::uint8_t>(record.scriptCmdIndex);
}

std::uint8_t BINX_Data::getWaitRsCheck() const {
    return record.waitRsCheck;
}

// Stored and saved are two separate fields, so one answer does not imply the other.
bool BINX_Data::isRsCheckStored() const {
    return record.rsCheckStored != 0;
}

bool BINX_Data::isRsCheckSaved() const {
    return record.rsCheckSaved != 0;
}

bool BINX_Data::isTxInAsked() const {
    return record.txInAsked != 0;
}

bool BINX_Data::isMonitoring() const {
    return record.monitoring != 0;
}

// Returned as a number, not a bool, so codes above 1 survive. The marker and the GPS setting are
// separate fields with their own getters.
std::uint8_t BINX_Data::getContinuousSurvey() const {
    return record.continuousSurvey;
}

std::uint8_t BINX_Data::getContinuousSurveyGps() const {
    return record.continuousSurveyGps;
}

bool BINX_Data::hasExternalBat() const {
    return record.externalBattery != 0;
}

bool BINX_Data::hasSwitchError() const {
    return record.switchError != 0;
}

bool BINX_Data::isSwitchQuoshOn() const {
    return record.switchQuosh != 0;
}

std::uint8_t BINX_Data::getCopyOrMoveOnUsb() const {
    return static_cast<std::uint8_t>(record.copyOrMoveOnUsb);
}

// Independent of hasExternalBat, which reads another field.
bool BINX_Data::hasExternalTxBat() const {
    return record.externalTxBattery != 0;
}

std::uint32_t BINX_Data::getNumberOfSamrel() const {
    return record.numberOfSamrel;
}

std::uint8_t BINX_Data::getTypeOfSyncMultiSeq() const {
    return record.typeOfSyncMultiSeq;
}

// The switch's electrode range has its own fields and can differ from getFirstElectrodeId and
// getLastElectrodeId.
int BINX_Data::getSwitchFirstElectrodeId() const {
    return record.switchFirstElectrodeId;
}

int BINX_Data::getSwitchLastElectrodeId() const {
    return record.switchLastElectrodeId;
}

int BINX_Data::getTxVersion() const {
    return record.txVersion;
}

// A constant that does not consult the record, so 0 says nothing about the measurement.
int BINX_Data::getRxVersion() const {
    return 0;
}
