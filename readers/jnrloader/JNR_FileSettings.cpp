/*
 * Answers the reader's queries about settings, status and position by looking up the start on each
 * call and passing on one parsed value. Nothing is cached or changed here, so the calls can come
 * in any order. Values come either from the header itself or from the configuration inside it, and
 * a few getters choose between the configuration and the type 2 settings by the start's recorder
 * type. Values that the format does not record are answered with 0 after the start index has been
 * checked.
 */
#include "readers/jnrloader/JNR_File.h"

// The unit's settings, status and positions of each start, from its header
// (the footer when the start has one) and the header's configuration.

namespace {

// JNR_FileHeader.cpp holds the same constant for get_sampling. The two must change together, or a
// start would get its sample period by one rule and its settings by the other.
constexpr std::uint32_t s_type2_recorder = 2;
constexpr double s_grid_orientation_shift = 90.0;
constexpr std::uint32_t s_firmware_mask = 0xFFFFFF;

} // namespace

// The type is read from the start's own header, so the starts of one file are judged separately.
bool JNR_File::isType2(std::uint64_t start) const {
    return get_header(start).get_OM_type() == s_type2_recorder;
}

std::uint32_t JNR_File::getTrigSynchro(std::uint64_t start) const {
    return config(start).get_trig_synchro();
}

// The trigger offset is a field of the header itself, while getTrigSynchro reads the
// configuration.
std::uint32_t JNR_File::getTrigOffset(std::uint64_t start) const {
    return get_header(start).get_trig_offset();
}

// This is the value stored in the header's unit values; getVABMaxTx returns a setting from the
// configuration.
double JNR_File::getVAB(std::uint64_t start) const {
    return get_header(start).get_tx_vab();
}

double JNR_File::getVABMaxTx(std::uint64_t start) const {
    return config(start).get_vab_max_tx();
}

// The stack bounds are the configuration's cren bounds, converted to the interface's unsigned
// type. Nothing here checks that the minimum is not above the maximum.
std::uint32_t JNR_File::getStackMin(std::uint64_t start) const {
    return static_cast<std::uint32_t>(config(start).get_cren_min());
}

std::uint32_t JNR_File::getStackMax(std::uint64_t start) const {
    return static_cast<std::uint32_t>(config(start).get_cren_max());
}

double JNR_File::getCrenErrorRho(std::uint64_t start) const {
    return config(start).get_cren_rho();
}

double JNR_File::getCrenErrorM(std::uint64_t start) const {
    return config(start).get_cren_mpp();
}

// For recorder type 2 the type 2 settings replace the configuration's field entirely: a 0 there is
// returned as it is, with no fallback to the configuration. getVMNRequest, getVABRequest and
// getTypeOfTxRegulation follow the same rule, so a change to the choice belongs in all four.
std::uint8_t JNR_File::getComputeFilter(std::uint64_t start) const {
    return isType2(start) ? get_header(start).get_type2_settings().get_compute_filter()
                          : config(start).get_filter();
}

std::uint8_t JNR_File::getVMNRequest(std::uint64_t start) const {
    return isType2(start) ? get_header(start).get_type2_settings().get_vmn_request()
                          : config(start).get_vmn_request();
}

std::uint8_t JNR_File::getVABRequest(std::uint64_t start) const {
    return isType2(start) ? get_header(start).get_type2_settings().get_vab_request()
                          : config(start).get_vab_request();
}

std::uint8_t JNR_File::getTypeOfTxRegulation(std::uint64_t start) const {
    return isType2(start) ? get_header(start).get_type2_settings().get_tx_regulation()
                          : config(start).get_tx_regulation();
}

// Read from the configuration whatever the recorder type, unlike the four getters above.
bool JNR_File::hasGainAuto(std::uint64_t start) const {
    return config(start).get_auto_gain();
}

// The time set is the configuration's signal length; the time mode is a separate field, returned
// by getTimeMode.
std::uint8_t JNR_File::getTimeSet(std::uint64_t start) const {
    return config(start).get_signal_length();
}

std::uint8_t JNR_File::getTimeMode(std::uint64_t start) const {
    return config(start).get_time_mode();
}

std::uint8_t JNR_File::getStartSynchro(std::uint64_t start) const {
    return config(start).get_synchro_type();
}

std::uint8_t JNR_File::getTypeOfSequence(std::uint64_t start) const {
    return config(start).get_sequence_type();
}

// The sequence fields of a long header; 0 for a short one.
#define JNR_FILE_SEQUENCE_GETTER(type, name)                                                       \
    type JNR_File::name(std::uint64_t start) const {                                               \
        return config(start).name();                                                               \
    }
// The macro argument names both the JNR_File method and the method it calls on the configuration,
// so the two must stay spelled alike. The status and transmitter-status macros below work in the
// same way on their own words.
JNR_FILE_SEQUENCE_GETTER(int, getQuadripoleMeasured)
JNR_FILE_SEQUENCE_GETTER(int, getNQuadripole)
JNR_FILE_SEQUENCE_GETTER(int, getNRemoteQuadripole)
JNR_FILE_SEQUENCE_GETTER(int, getNGapFiller)
JNR_FILE_SEQUENCE_GETTER(int, getNInjectionMin)
JNR_FILE_SEQUENCE_GETTER(int, getNSkippedQuadripole)
JNR_FILE_SEQUENCE_GETTER(int, getNSkippedElectrode)
JNR_FILE_SEQUENCE_GETTER(int, getFirstQuadripoleId)
JNR_FILE_SEQUENCE_GETTER(int, getLastQuadripoleId)
JNR_FILE_SEQUENCE_GETTER(int, getNElectrode)
JNR_FILE_SEQUENCE_GETTER(int, getFirstElectrodeId)
JNR_FILE_SEQUENCE_GETTER(int, getLastElectrodeId)
JNR_FILE_SEQUENCE_GETTER(int, getNInjection)
JNR_FILE_SEQUENCE_GETTER(double, getSpacing)
#undef JNR_FILE_SEQUENCE_GETTER

// The fields of the status word; 0 for a short header, which has none.
#define JNR_FILE_STATUS_GETTER(type, name)                                                         \
    type JNR_File::name(std::uint64_t start) const {                                               \
        return get_header(start).get_status().name();                                              \
    }
JNR_FILE_STATUS_GETTER(std::uint8_t, getContinousSurveyMarker)
JNR_FILE_STATUS_GETTER(std::uint8_t, getTypeOfSwitch)
JNR_FILE_STATUS_GETTER(bool, hasAlarm)
JNR_FILE_STATUS_GETTER(std::uint8_t, getTypeOfRemote)
JNR_FILE_STATUS_GETTER(bool, isShutdownRs)
JNR_FILE_STATUS_GETTER(bool, isCom0Enabled)
JNR_FILE_STATUS_GETTER(bool, isCom1Enabled)
JNR_FILE_STATUS_GETTER(bool, isRS485Enabled)
JNR_FILE_STATUS_GETTER(bool, isWifiEnabled)
JNR_FILE_STATUS_GETTER(bool, isGpsEnabled)
JNR_FILE_STATUS_GETTER(bool, isLastDataStored)
JNR_FILE_STATUS_GETTER(std::uint8_t, getScriptCmdIndex)
JNR_FILE_STATUS_GETTER(std::uint8_t, getWaitRsCheck)
JNR_FILE_STATUS_GETTER(bool, isRsCheckStored)
JNR_FILE_STATUS_GETTER(bool, isRsCheckSaved)
JNR_FILE_STATUS_GETTER(bool, isTxInAsked)
JNR_FILE_STATUS_GETTER(bool, isMonitoring)
JNR_FILE_STATUS_GETTER(std::uint8_t, getContinuousSurvey)
JNR_FILE_STATUS_GETTER(std::uint8_t, getContinuousSurveyGps)
JNR_FILE_STATUS_GETTER(bool, hasExternalBat)
JNR_FILE_STATUS_GETTER(bool, hasSwitchError)
JNR_FILE_STATUS_GETTER(bool, isSwitchQuoshOn)
JNR_FILE_STATUS_GETTER(std::uint8_t, getCopyOrMoveOnUsb)
JNR_FILE_STATUS_GETTER(bool, hasExternalTxBat)
#undef JNR_FILE_STATUS_GETTER

// The fields of the transmitter-status word.
#define JNR_FILE_TX_STATUS_GETTER(type, name)                                                      \
    type JNR_File::name(std::uint64_t start) const {                                               \
        return get_header(start).get_tx_status().name();                                           \
    }
JNR_FILE_TX_STATUS_GETTER(bool, hasEmergency)
JNR_FILE_TX_STATUS_GETTER(bool, hasOverCurrent)
JNR_FILE_TX_STATUS_GETTER(bool, hasOpenLine)
JNR_FILE_TX_STATUS_GETTER(bool, hasOverHeat)
JNR_FILE_TX_STATUS_GETTER(bool, hasLowBat)
JNR_FILE_TX_STATUS_GETTER(std::uint8_t, statRegC)
JNR_FILE_TX_STATUS_GETTER(std::uint8_t, statRegI)
JNR_FILE_TX_STATUS_GETTER(std::uint8_t, statRegP)
#undef JNR_FILE_TX_STATUS_GETTER

// Not recorded in a JNR file; the start is still checked.
std::uint32_t JNR_File::getNumberOfSamrel(std::uint64_t start) const {
    // The returned reference is dropped, as the call is made for its exception: in a file of 2
    // starts, index 2 throws std::out_of_range instead of answering 0.
    get_start(start);
    return 0;
}

std::uint8_t JNR_File::getTypeOfSyncMultiSeq(std::uint64_t start) const {
    get_start(start);
    return 0;
}

int JNR_File::getSwitchFirstElectrodeId(std::uint64_t start) const {
    get_start(start);
    return 0;
}

int JNR_File::getSwitchLastElectrodeId(std::uint64_t start) const {
    get_start(start);
    return 0;
}

// The 0 is a constant and not a stored key, so it says nothing about the recording.
int JNR_File::getMultiTxKey(std::uint64_t start) const {
    get_start(start);
    return 0;
}

// The transmitter version is read from long blocks only, so a start with a short header answers 0.
int JNR_File::getTxVersion(std::uint64_t start) const {
    return static_cast<int>(get_header(start).getTxVersion());
}

// The mask gives the same 24 bits as JNR_FileHeader::get_firmware, so a version word of 0x10000002
// answers 2. A 24-bit value always fits in an int.
int JNR_File::getRxVersion(std::uint64_t start) const {
    return static_cast<int>(get_header(start).get_version() & s_firmware_mask);
}

int JNR_File::getGmtOffset(std::uint64_t start) const {
    return get_header(start).get_gmt_offset();
}

double JNR_File::getRxBat(std::uint64_t start) const {
    return get_header(start).get_rx_bat();
}

double JNR_File::getRxTemp(std::uint64_t start) const {
    return get_header(start).get_rx_temperature();
}

double JNR_File::getTxBat(std::uint64_t start) const {
    return get_header(start).get_tx_bat();
}

double JNR_File::getTxTemp(std::uint64_t start) const {
    return get_header(start).get_tx_temperature();
}

double JNR_File::getGpsX(std::uint64_t start) const {
    return get_header(start).get_grid().get_x();
}

double JNR_File::getGpsY(std::uint64_t start) const {
    return get_header(start).get_grid().get_y();
}

double JNR_File::getGpsZ(std::uint64_t start) const {
    return get_header(start).get_grid().get_z();
}

// The spec comes from the same grid block as getGpsX, getGpsY and getGpsZ, so it belongs with
// those coordinates.
GeoSpec JNR_File::getGpsSpec(std::uint64_t start) const {
    return get_header(start).get_grid().get_spec();
}

// The result is not wrapped into a range: a stored 120 gives 30, and a stored 30 gives -60.
double JNR_File::getGridOrientation(std::uint64_t start) const {
    return getGridOrientationRaw(start) - s_grid_orientation_shift;
}

double JNR_File::getGridOrientationRaw(std::uint64_t start) const {
    return get_header(start).get_grid().get_orientation();
}

// The offsets are the local coordinates of the grid block, held apart from the position that
// getGpsX and getGpsY return.
double JNR_File::getOffsetX(std::uint64_t start) const {
    return get_header(start).get_grid().get_local_x();
}

double JNR_File::getOffsetY(std::uint64_t start) const {
    return get_header(start).get_grid().get_local_y();
}

// Electrode numbers are reported for a sequence type other than 0, the same field that
// getTypeOfSequence returns.
bool JNR_File::hasElecNum(std::uint64_t start) const {
    return config(start).get_sequence_type() != 0;
}

ElectrodeDisposition JNR_File::getElectrodeDisposition(std::uint64_t start) const {
    return config(start).getElectrodeDispo();
}

// Types 0 and 1 count as using the transmitter; from 2 on the answer is false.
bool JNR_File::isTxUsed(std::uint64_t start) const {
    return config(start).get_type_tx_rx() <= 1;
}
