/*
 * Serves the settings, counters and status flags of a record already in memory: the getters
 * forward to the sequence header, the status word or the extension, or return a constant that
 * holds for this record type. They are const and change nothing, so they can be called in any
 * order once the record is built. The injection type decoded here also steers the stack size and
 * the choice of the decay part that holds the chargeability in TMQ_DataStacks.cpp.
 */
#include "readers/jnrloader/TMQ_Data.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/drift/AlternatingFilter.h"

// The recorded settings and counters of the measurement: the sequence
// header's configuration, the record's status word and its extension.

double TMQ_Data::getVAB() const {
    // Returned as the member holds it, without the division by a thousand that
    // getPolarizationVoltage and getInjectedCurrent apply.
    return m_vab;
}

double TMQ_Data::getVABMaxTx() const {
    return m_config.get_vab_max_tx();
}

std::uint32_t TMQ_Data::getStackMin() const {
    // The cast only adapts the header's value to the interface's type; nothing here checks it
    // against getStackMax.
    return static_cast<std::uint32_t>(m_config.get_cren_min());
}

std::uint32_t TMQ_Data::getStackMax() const {
    return static_cast<std::uint32_t>(m_config.get_cren_max());
}

double TMQ_Data::getCrenErrorRho() const {
    return m_config.get_cren_rho();
}

double TMQ_Data::getCrenErrorM() const {
    return m_config.get_cren_mpp();
}

std::uint8_t TMQ_Data::getComputeFilter() const {
    return m_config.get_filter();
}

std::uint8_t TMQ_Data::getVMNRequest() const {
    return m_config.get_vmn_request();
}

std::uint8_t TMQ_Data::getVABRequest() const {
    return m_config.get_vab_request();
}

std::uint8_t TMQ_Data::getTypeOfTxRegulation() const {
    return m_config.get_tx_regulation();
}

bool TMQ_Data::hasGainAuto() const {
    return m_config.get_auto_gain();
}

std::uint8_t TMQ_Data::getTimeSet() const {
    return m_config.get_signal_length();
}

std::uint8_t TMQ_Data::getTimeMode() const {
    return m_config.get_time_mode();
}

std::uint8_t TMQ_Data::getStartSynchro() const {
    return m_config.get_synchro_type();
}

std::uint8_t TMQ_Data::getTypeOfSequence() const {
    return m_config.get_sequence_type();
}

// Forwards a getter to the header's method of the same name, so a new entry needs that method in
// JNR_SequenceHeader and a declaration in TMQ_Data with exactly this return type, or it does not
// compile.
#define TMQ_DATA_SEQUENCE_GETTER(type, name)                                                       \
    type TMQ_Data::name() const {                                                                  \
        return m_config.name();                                                                    \
    }
TMQ_DATA_SEQUENCE_GETTER(int, getQuadripoleMeasured)
TMQ_DATA_SEQUENCE_GETTER(int, getNQuadripole)
TMQ_DATA_SEQUENCE_GETTER(int, getNRemoteQuadripole)
TMQ_DATA_SEQUENCE_GETTER(int, getNGapFiller)
TMQ_DATA_SEQUENCE_GETTER(int, getNInjectionMin)
TMQ_DATA_SEQUENCE_GETTER(int, getNSkippedQuadripole)
TMQ_DATA_SEQUENCE_GETTER(int, getNSkippedElectrode)
TMQ_DATA_SEQUENCE_GETTER(int, getFirstQuadripoleId)
TMQ_DATA_SEQUENCE_GETTER(int, getLastQuadripoleId)
TMQ_DATA_SEQUENCE_GETTER(int, getNElectrode)
TMQ_DATA_SEQUENCE_GETTER(int, getFirstElectrodeId)
TMQ_DATA_SEQUENCE_GETTER(int, getLastElectrodeId)
TMQ_DATA_SEQUENCE_GETTER(int, getNInjection)
TMQ_DATA_SEQUENCE_GETTER(double, getSpacing)
#undef TMQ_DATA_SEQUENCE_GETTER

#define TMQ_DATA_STATUS_GETTER(type, name)                                                         \
    type TMQ_Data::name() const {                                                                  \
        return m_status.name();                                                                    \
    }
TMQ_DATA_STATUS_GETTER(std::uint8_t, getContinousSurveyMarker)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getTypeOfSwitch)
TMQ_DATA_STATUS_GETTER(bool, hasAlarm)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getTypeOfRemote)
TMQ_DATA_STATUS_GETTER(bool, isShutdownRs)
TMQ_DATA_STATUS_GETTER(bool, isCom0Enabled)
TMQ_DATA_STATUS_GETTER(bool, isCom1Enabled)
TMQ_DATA_STATUS_GETTER(bool, isRS485Enabled)
TMQ_DATA_STATUS_GETTER(bool, isWifiEnabled)
TMQ_DATA_STATUS_GETTER(bool, isGpsEnabled)
TMQ_DATA_STATUS_GETTER(bool, isLastDataStored)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getScriptCmdIndex)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getWaitRsCheck)
TMQ_DATA_STATUS_GETTER(bool, isRsCheckStored)
TMQ_DATA_STATUS_GETTER(bool, isRsCheckSaved)
TMQ_DATA_STATUS_GETTER(bool, isTxInAsked)
TMQ_DATA_STATUS_GETTER(bool, isMonitoring)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getContinuousSurvey)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getContinuousSurveyGps)
TMQ_DATA_STATUS_GETTER(bool, hasExternalBat)
TMQ_DATA_STATUS_GETTER(bool, hasSwitchError)
TMQ_DATA_STATUS_GETTER(bool, isSwitchQuoshOn)
TMQ_DATA_STATUS_GETTER(std::uint8_t, getCopyOrMoveOnUsb)
TMQ_DATA_STATUS_GETTER(bool, hasExternalTxBat)
#undef TMQ_DATA_STATUS_GETTER

#define TMQ_DATA_TX_STATUS_GETTER(name)                                                            \
    bool TMQ_Data::name() const {                                                                  \
        return m_extension.txStatus.name();                                                        \
    }
TMQ_DATA_TX_STATUS_GETTER(hasEmergency)
TMQ_DATA_TX_STATUS_GETTER(hasOverCurrent)
TMQ_DATA_TX_STATUS_GETTER(hasOpenLine)
TMQ_DATA_TX_STATUS_GETTER(hasOverHeat)
TMQ_DATA_TX_STATUS_GETTER(hasLowBat)
#undef TMQ_DATA_TX_STATUS_GETTER

std::uint32_t TMQ_Data::getNumberOfSamrel() const {
    return m_extension.numberOfSamrel;
}

std::uint8_t TMQ_Data::getTypeOfSyncMultiSeq() const {
    return m_extension.typeOfSyncMultiSeq;
}

int TMQ_Data::getSwitchFirstElectrodeId() const {
    return m_extension.switchFirstElectrode;
}

int TMQ_Data::getSwitchLastElectrodeId() const {
    return m_extension.switchLastElectrode;
}

int TMQ_Data::getTxVersion() const {
    // The whole word is passed on, unlike getRxVersion, which drops the high byte.
    return static_cast<int>(m_tx_version);
}

int TMQ_Data::getRxVersion() const {
    // The mask keeps the low 24 bits and drops the high byte, which the constructor limits to 0, 1
    // or 2: 0x02000105 gives 0x105, that is 261. The result always fits a non-negative int.
    return static_cast<int>(m_version & 0xFFFFFF);
}

// Both PPS status bits set: the unit kept its GPS pulse.
bool TMQ_Data::getLostPPS() const {
    // One clear bit is enough to report a loss: A set and B clear gives !(true && false), which is
    // true.
    return !(m_status.getPPSStatusA() && m_status.getPPSStatusB());
}

InjectionType TMQ_Data::getInjectionType() const {
    const std::uint8_t type = m_config.get_type_tx_rx();
    // Codes 1 and 3 give RhoOnly; any other, 0 and values above 3 included, gives RhoAndIP.
    // Changing this mapping also changes the duty cycle factor used by getStackSize and moves the
    // chargeability between the ascending and descending parts through holdsIp.
    return type == 1 || type == 3 ? InjectionType::RhoOnly : InjectionType::RhoAndIP;
}

bool TMQ_Data::isRXOnly() const {
    // Independent of the injection type: code 2 is receive-only with RhoAndIP, code 3 receive-only
    // with RhoOnly, while 0 and 1 are not receive-only.
    return m_config.get_type_tx_rx() >= 2;
}

StatisticFunctionType TMQ_Data::getStatFunction() const {
    return StatisticFunctionType::Average;
}

PolarizationComputeType TMQ_Data::getPolarizationComputeType() const {
    return PolarizationComputeType::Standard;
}

MErrorUnit TMQ_Data::getMErrorUnit() const {
    // Only names the unit: getIpError scales the stored deviation by the square root of two
    // whichever unit applies, so a caller needs this answer to interpret that error.
    return m_config.get_mpp_unit() ? MErrorUnit::Percent : MErrorUnit::Absolute;
}

ResultComputationType TMQ_Data::getComputationType() const {
    // Holds for every record, since the voltage, current and chargeability served are the stored
    // results, not values recomputed from the curve.
    return ResultComputationType::DeviceComputed;
}

std::string TMQ_Data::getFrontDetectorName() const {
    // Only the type name is used; no detector is created or run here.
    return BTFrontDetector::s_type_name;
}

std::string TMQ_Data::getPSExtractor() const {
    return AlternatingFilter::s_type_name;
}
