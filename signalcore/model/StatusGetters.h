#pragma once

#include <cstdint>

// The 64 recorded settings and counters of one start, in their fixed order
// and with their result types. The same run is part of the device status,
// of the recording-reader interface (each getter taking the start index)
// and of the result-record interface; X(type, name) is applied to each.
#define SIGNALCORE_STATUS_GETTERS(X)                                                               \
    X(double, getVAB)                                                                              \
    X(std::uint8_t, getContinousSurveyMarker)                                                      \
    X(double, getVABMaxTx)                                                                         \
    X(std::uint32_t, getStackMin)                                                                  \
    X(std::uint32_t, getStackMax)                                                                  \
    X(double, getCrenErrorRho)                                                                     \
    X(double, getCrenErrorM)                                                                       \
    X(bool, hasEmergency)                                                                          \
    X(bool, hasOverCurrent)                                                                        \
    X(bool, hasOpenLine)                                                                           \
    X(bool, hasOverHeat)                                                                           \
    X(bool, hasLowBat)                                                                             \
    X(std::uint8_t, getComputeFilter)                                                              \
    X(std::uint8_t, getVMNRequest)                                                                 \
    X(std::uint8_t, getVABRequest)                                                                 \
    X(std::uint8_t, getTypeOfTxRegulation)                                                         \
    X(bool, hasGainAuto)                                                                           \
    X(std::uint8_t, getTimeSet)                                                                    \
    X(std::uint8_t, getTimeMode)                                                                   \
    X(std::uint8_t, getTypeOfSwitch)                                                               \
    X(std::uint8_t, getStartSynchro)                                                               \
    X(std::uint8_t, getTypeOfSequence)                                                             \
    X(int, getQuadripoleMeasured)                                                                  \
    X(int, getNQuadripole)                                                                         \
    X(int, getNRemoteQuadripole)                                                                   \
    X(int, getNGapFiller)                                                                          \
    X(int, getNInjectionMin)                                                                       \
    X(int, getNSkippedQuadripole)                                                                  \
    X(int, getNSkippedElectrode)                                                                   \
    X(int, getFirstQuadripoleId)                                                                   \
    X(int, getLastQuadripoleId)                                                                    \
    X(int, getNElectrode)                                                                          \
    X(int, getFirstElectrodeId)                                                                    \
    X(int, getLastElectrodeId)                                                                     \
    X(int, getNInjection)                                                                          \
    X(double, getSpacing)                                                                          \
    X(bool, hasAlarm)                                                                              \
    X(std::uint8_t, getTypeOfRemote)                                                               \
    X(bool, isShutdownRs)                                                                          \
    X(bool, isCom0Enabled)                                                                         \
    X(bool, isCom1Enabled)                                                                         \
    X(bool, isRS485Enabled)                                                                        \
    X(bool, isWifiEnabled)                                                                         \
    X(bool, isGpsEnabled)                                                                          \
    X(bool, isLastDataStored)                                                                      \
    X(std::uint8_t, getScriptCmdIndex)                                                             \
    X(std::uint8_t, getWaitRsCheck)                                                                \
    X(bool, isRsCheckStored)                                                                       \
    X(bool, isRsCheckSaved)                                                                        \
    X(bool, isTxInAsked)                                                                           \
    X(bool, isMonitoring)                                                                          \
    X(std::uint8_t, getContinuousSurvey)                                                           \
    X(std::uint8_t, getContinuousSurveyGps)                                                        \
    X(bool, hasExternalBat)                                                                        \
    X(bool, hasSwitchError)                                                                        \
    X(bool, isSwitchQuoshOn)                                                                       \
    X(std::uint8_t, getCopyOrMoveOnUsb)                                                            \
    X(bool, hasExternalTxBat)                                                                      \
    X(std::uint32_t, getNumberOfSamrel)                                                            \
    X(std::uint8_t, getTypeOfSyncMultiSeq)                                                         \
    X(int, getSwitchFirstElectrodeId)                                                              \
    X(int, getSwitchLastElectrodeId)                                                               \
    X(int, getTxVersion)                                                                           \
    X(int, getRxVersion)
