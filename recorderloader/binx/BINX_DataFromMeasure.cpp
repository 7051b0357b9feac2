#include "journal/Journal.h"
#include "recorderloader/binx/BINX_Data.h"
#include "recorderloader/orvex/OrvexMeasure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

// The records built from downloaded measures start from the defaults of the
// format; they keep the sampling-rate code 0 (10 ms).
namespace {

constexpr std::int16_t s_unknown_array_code = 10;
constexpr std::int16_t s_measure_device_code = 1;
constexpr std::int16_t s_z_measure_device_code = 3;
// The meter counts its times in tens of milliseconds.
constexpr std::int32_t s_milliseconds_per_unit = 10;
// 2^31: the stack counts that an int32 holds lie strictly within it.
constexpr float s_stack_count_bound = 2147483648.0f;

// The BINX array code of the meter's array code (1 to 6).
std::int16_t arrayCodeOfMeasure(std::int32_t electrodeArray) {
    static constexpr std::array<std::int16_t, 6> codes = {0, 1, 2, 6, 4, 3};
    if (electrodeArray >= 1 && electrodeArray <= static_cast<std::int32_t>(codes.size()))
        return codes[static_cast<std::size_t>(electrodeArray - 1)];
    Journal::warning() << "ElArray : " << electrodeArray << " not exist" << std::endl;
    return s_unknown_array_code;
}

// Truncated toward zero; a value that is not a number, or one that no int32
// holds, is refused.
std::int32_t stackCountOf(float stackCount) {
    if (!(std::abs(stackCount) < s_stack_count_bound))
        throw std::out_of_range("invalid stack count");
    return static_cast<std::int32_t>(stackCount);
}

void takeHeader(BinxRecord& record, const orvex::MeasureHeader& measure) {
    record.origFile = measure.name;
    record.vChannel = static_cast<std::int32_t>(measure.vChannel());
    record.auxiliaryA = measure.auxiliaryNumber();
    record.overloadFlag = measure.isOverloaded() ? 1 : 0;
    record.trigSyncChannel = measure.hasTrigSync() ? 1 : 0;
    record.gapFiller = measure.isGapFiller() ? 1 : 0;
    record.quadripoleMeasured = measure.quadrupoleMeasured;
    record.electrodeArrayCode = arrayCodeOfMeasure(measure.electrodeArray);
    record.injectionTime = s_milliseconds_per_unit * measure.injectionTime;
    record.firstWindowStart = s_milliseconds_per_unit * measure.firstWindowStart;
    std::transform(measure.windowWidths.begin(), measure.windowWidths.end(),
                   record.windowWidths.begin(),
                   [](std::uint16_t width) { return s_milliseconds_per_unit * width; });
    record.vGpsX = measure.latitude();
    record.vGpsY = measure.longitude();
    record.gridOrigin.setGeoType(GeoSpec::CoordType::Metric);
}

void takeValues(BinxRecord& record, const orvex::MeasureValues& measure) {
    record.resistivity = measure.resistivity;
    if (measure.chargeability == 0.0f)
        record.relativeDeviation = measure.deviation;
    else
        record.mError = measure.deviation;
    record.stackCount = stackCountOf(measure.stackCount);
    record.rsCheck = measure.rsCheck;
    record.selfPotential = measure.sp;
    record.vp = measure.vp;
    record.injectedCurrent = measure.injectedCurrent;
    record.m = measure.chargeability;
    std::copy(measure.windowCharges.begin(), measure.windowCharges.end(),
              record.windowChargeabilities.begin());
}

ElectrodeName electrodeAt(std::size_t index) {
    return static_cast<ElectrodeName>(index);
}

} // namespace

BINX_Data::BINX_Data(const orvex::TMeasure& measure) {
    takeHeader(record, measure);
    takeValues(record, measure);
    for (std::size_t e = 0; e < measure.electrodes.size(); ++e) {
        const orvex::PlanePosition& position = measure.electrodes[e];
        record.quadrupole.setXYZ(electrodeAt(e), position.x, position.y, 0.0);
        if (position.x >= orvex::TMeasure::s_remote_coordinate ||
            position.y >= orvex::TMeasure::s_remote_coordinate)
            record.quadrupole.setGeoType(electrodeAt(e), GeoSpec::CoordType::Remote);
    }
    record.deviceCode = s_measure_device_code;
}

BINX_Data::BINX_Data(const orvex::TZMeasure& measure, const HighPrecisionTime& time) {
    takeHeader(record, measure);
    takeValues(record, measure);
    for (std::size_t e = 0; e < measure.electrodes.size(); ++e) {
        const orvex::SpacePosition& position = measure.electrodes[e];
        record.quadrupole.setXYZ(electrodeAt(e), position.x, position.y, position.z);
    }
    record.vab = measure.vab;
    record.txBattery = measure.txBattery;
    record.rxBattery = measure.rxBattery;
    record.rxTemperature = measure.rxTemperature;
    record.deviceCode = s_z_measure_device_code;
    record.vStartDate = HighPrecisionTime::convertDateTime(time);
}
