#pragma once

#include "electrodegeometry/ElectrodeDisposition.h"
#include "platform/h5/CompoundType.h"

#include <cstdint>

// One row of the status table: the state of one start, that is one
// continuous recording of one device. Laid out as the file's compound type.
// Times are whole seconds since the Unix epoch (or of the sample period) and
// nanoseconds within the second, as HighPrecisionTime's get_timestamp and
// get_nanoseconds give them; rx_temp and tx_temp of -300 mean no receiver
// and no transmitter.
struct Project_Status_t {
    std::uint64_t ID{};
    std::uint64_t deviceID{};
    std::uint64_t startIndex{};
    std::int32_t gmt_offset{};
    std::int32_t multi_tx{};
    double rx_bat{};
    double rx_temp{};
    double tx_bat{};
    double tx_temp{};
    double gps_lat{};
    double gps_long{};
    double gps_alt{};
    double local_x{};
    double local_y{};
    std::int64_t sample_time_s{};
    std::int64_t start_time_s{};
    std::int32_t sample_time_ns{};
    std::int32_t start_time_ns{};
    std::uint64_t n_sample{};
    double tx_current{};
    double raw_orientation{};
    double VAB{};
    double VABMaxTx{};
    double spacing{};
    std::uint32_t trigSynchro{};
    std::uint32_t trigOffset{};
    std::uint32_t stackMin{};
    std::uint32_t stackMax{};
    double crenErrorRho{};
    double crenErrorM{};
    std::int32_t quadMeasured{};
    std::int32_t quadN{};
    std::int32_t remoteQuadN{};
    std::int32_t gapFillerN{};
    std::int32_t injectionMinN{};
    std::int32_t skippedQuadN{};
    std::int32_t skippedElecN{};
    std::int32_t firstQuadId{};
    std::int32_t lastQuadId{};
    std::int32_t elecN{};
    std::int32_t firstElecId{};
    std::int32_t lastElecId{};
    std::int32_t injectionN{};
    std::uint32_t samrelN{};
    std::int32_t switchFirstElecId{};
    std::int32_t switchLastElecId{};
    std::int32_t TXVersion{};
    std::int32_t RXVersion{};
    std::uint8_t continuousSurveyMarker{};
    std::uint8_t computeFilter{};
    std::uint8_t VMNRequest{};
    std::uint8_t VABRequest{};
    std::uint8_t TXRegType{};
    std::uint8_t timeSet{};
    std::uint8_t timeMode{};
    std::uint8_t switchType{};
    std::uint8_t startSynchro{};
    std::uint8_t sequenceType{};
    std::uint8_t remoteType{};
    std::uint8_t scriptCmdIndex{};
    std::uint8_t waitRSCheck{};
    std::uint8_t continuousSurvey{};
    std::uint8_t continuousSurveyGps{};
    std::uint8_t copyOrMoveUsb{};
    std::uint8_t typeOfSyncMultiSeq{};
    std::uint8_t statRegC{};
    std::uint8_t statRegI{};
    std::uint8_t statRegP{};
    bool emergency{};
    bool overCurrent{};
    bool openLine{};
    bool overHeat{};
    bool lowBat{};
    bool gainAuto{};
    bool alarm{};
    bool shutdownRS{};
    bool com0{};
    bool com1{};
    bool RS485{};
    bool wifi{};
    bool gps{};
    bool lastDataStored{};
    bool RSCheckStored{};
    bool RSCheckSaved{};
    bool TXInAsked{};
    bool monitoring{};
    bool batExt{};
    bool switchError{};
    bool switchQuosh{};
    bool TXBatExt{};
    ElectrodeDisposition elecDispo{};
    bool TXused{};
};

// The compound of Project_Status_t: 92 members in 328 bytes, bytes 324 to
// 327 padding.
h5::CompoundType createStatusType();
