#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeographicPoint.h"
#include "projectstore/project/imports/StartImportRules.h"
#include "projectstore/storage/ChannelRecord.h"
#include "projectstore/storage/StatusRecord.h"

#include <array>
#include <cstdint>

class Result_Reader;

// What one side of a result record (false the I side, true the V side)
// gives for the start, the channel and the electrodes it is stored with.

// The x, y and z offsets added to the electrode positions of a record.
using PositionOffsets = std::array<double, 3>;

// The samples of the side's start: the first sample of its last stack, or,
// when the record gives no stacks, half a period per counted stack. A count
// that does not fit in 64 bits is refused (std::invalid_argument "result
// record with more stacks than can be counted").
std::uint64_t startSampleCount(const Result_Reader& record, bool isV);

// The GPS position the side's unit recorded.
GpsReading gpsReadingOf(const Result_Reader& record, bool isV);

// The row of the side's new start, numbered `startIndex` of the device and
// at the GPS point `gps`. Its injection number is the record's, which the
// import replaces when it is negative.
Project_Status_t startRowOf(const Result_Reader& record, bool isV, std::uint64_t deviceId,
                            std::uint64_t startIndex, const GeographicPoint& gps);

// The kind of the side's channel: I for the I side, V for the V side.
Channel_Data_t channelKindOf(bool isV);

// The row of the side's new channel in the start, over the electrodes A, B,
// M and N.
Project_Channel_t channelRowOf(const Result_Reader& record, bool isV, std::uint64_t statusId,
                               const std::array<std::uint64_t, 4>& electrodes);

// The reading of one electrode for the side, the offsets added to x, y and z.
ElectrodeReading electrodeReadingOf(const Result_Reader& record, bool isV, ElectrodeName name,
                                    const PositionOffsets& offsets);
