#include "projectstore/project/imports/ResultRecordSide.h"

#include "electrodegeometry/Electrode.h"
#include "projectstore/project/imports/StatusRunFields.h"
#include "signalcore/model/Result_Reader.h"

#include <limits>
#include <stdexcept>

std::uint64_t startSampleCount(const Result_Reader& record, bool isV) {
    Result_Reader::StackBoundaries stacks;
    record.fillStackSampleIndexes(isV, stacks);
    // The stamps take precedence over the counts; the last stack's own length is not added.
    if (!stacks.empty())
        return stacks.back().first;
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t positive = record.getNStack(true);
    const std::uint64_t negative = record.getNStack(false);
    const std::uint64_t period = record.getPeriod(isV);
    // The order of the tests matters: the first one proves that positive + negative does not wrap
    // before the second uses it, and the zero test keeps the division defined.
    if (negative > largest - positive || (period != 0 && positive + negative > largest / period))
        throw std::invalid_argument("result record with more stacks than can be counted");
    // Multiplying before halving loses at most half a sample: 3 positive and 3 negative stacks of
    // period 9 give 6 * 9 / 2 = 27, where halving the period first would give 24.
    return (positive + negative) * period / 2;
}

GpsReading gpsReadingOf(const Result_Reader& record, bool isV) {
    return {.geoSpec = record.getGpsSpec(isV),
            .x = record.getGpsX(isV),
            .y = record.getGpsY(isV),
            .z = record.getGpsZ(isV)};
}

Project_Status_t startRowOf(const Result_Reader& record, bool isV, std::uint64_t deviceId,
                            std::uint64_t startIndex, const GeographicPoint& gps) {
    Project_Status_t row;
    fillStatusRun(row, record);
    row.deviceID = deviceId;
    row.startIndex = startIndex;
    fillStartConditions(row, record, isV, gps);
    row.n_sample = startSampleCount(record, isV);
    row.TXused = !record.isRXOnly();
    return row;
}

Channel_Data_t channelKindOf(bool isV) {
    return isV ? Channel_Data_t::V : Channel_Data_t::I;
}

Project_Channel_t channelRowOf(const Result_Reader& record, bool isV, std::uint64_t statusId,
                               const std::array<std::uint64_t, 4>& electrodes) {
    return {.statusID = statusId,
            .channelIndex = record.getChan(isV),
            .AID = electrodes[0],
            .BID = electrodes[1],
            .MID = electrodes[2],
            .NID = electrodes[3],
            .type = channelKindOf(isV),
            .rsCheck = isV ? record.getRsCheck() : 0.0,
            .maxRx = record.getMaxRxV(isV),
            .gain = record.getGain(isV),
            .offset = record.getOffset(isV),
            .gainIndex = record.getGainIndex(isV),
            .ABUsed = record.isABused(isV),
            .MNUsed = record.isMNused(isV),
            .gapFiller = record.isGapFiller(isV)};
}

// The offsets shift both the position used for locating and the recorded coordinates, so the
// stored raw values are already moved; neither depth is shifted.
ElectrodeReading electrodeReadingOf(const Result_Reader& record, bool isV, ElectrodeName name,
                                    const PositionOffsets& offsets) {
    const GeoSpec geoSpec = record.getElectrodeSpec(name);
    const auto [x, y, z] = offsets;
    return {.geoSpec = geoSpec,
            .position = {record.getElectrodeX(name) + x, record.getElectrodeY(name) + y,
                         record.getElectrodeZ(name) + z, record.getElectrodeDepth(name)},
            .recorded = {record.getElectrodeRawX(name) + x, record.getElectrodeRawY(name) + y,
                         record.getElectrodeRawZ(name) + z, record.getElectrodeRawDepth(name)},
            .rawNumber = Electrode::getDeviceElectrodeNum(geoSpec.get_elec_index(), name, 0,
                                                          record.hasElecNum(isV))};
}
