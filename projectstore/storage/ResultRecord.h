#pragma once

#include "platform/h5/CompoundType.h"
#include "signalcore/model/InjectionType.h"
#include "signalcore/model/ResultTypes.h"

#include <cstdint>

// One phase (ascending or descending) of one polarity of a result: the
// chargeability and the Cole-Cole parameters with their errors.
struct Project_Result_Phase_t {
    double M{};
    double stderr_M{};
    double colecole_M{};
    double stderr_colecole_M{};
    double colecole_c{};
    double stderr_colecole_c{};
    double colecole_tau{};
    double stderr_colecole_tau{};
};

// One polarity (positive or negative) of a result.
struct Project_Result_Polarity_t {
    double Vp{};
    double stderr_Vp{};
    double In{};
    double stderr_In{};
    Project_Result_Phase_t asc{};
    Project_Result_Phase_t desc{};
};

// One row of the results table: one injection result, that is one V channel
// and its synchronised I channel (IchanID all ones for a result computed
// from V alone). Laid out as the file's compound type.
struct Project_Result_t {
    std::uint64_t ID{};
    std::uint64_t VchanID{};
    std::uint64_t IchanID{};
    double Sp{};
    double stderr_Sp{};
    std::uint64_t Vdelay{};
    std::uint64_t Vend{};
    std::uint64_t Mdelay{};
    std::int32_t PPSdesync{};
    PolarizationComputeType polarizationType{};
    ResultComputationType computationType{};
    bool noisy{};
    bool useIpos{};
    bool lostPPS{};
    bool ignore{};
    bool ignoreM{};
    bool RXOnly{};
    std::uint64_t Voverload{};
    std::uint64_t Ioverload{};
    StatisticFunctionType statFunction{};
    InjectionType injType{};
    double WaterDepth{};
    double WaterResistivity{};
    std::uint32_t SamrelNumber{};
    std::uint32_t TrigSyncChannel{};
    std::uint16_t Spacing10cm{};
    std::uint16_t SounderOffset{};
    std::uint16_t DelayBeforeAcq{};
    Project_Result_Polarity_t pos{};
    Project_Result_Polarity_t neg{};
};

// The compound of Project_Result_Phase_t: 64 bytes.
h5::CompoundType createResultPhaseType();
// The compound of Project_Result_Polarity_t: 160 bytes, "asc" and "desc"
// built by createResultPhaseType.
h5::CompoundType createResultPolarityType();
// The compound of Project_Result_t: 456 bytes, "pos" at 136 and "neg" at 296
// built by createResultPolarityType; bytes 76 to 79, 98 to 103 and 134 to
// 135 padding. The nested compounds are not committed.
h5::CompoundType createResultType();
