/*
 * Fills the acquisition fields of a BinxRecord from an injection result and the status of the
 * recorder start it came from. writeVAcquisition covers the voltage side and passes the window
 * boundaries on to writeWindowFields, which turns sample counts into milliseconds;
 * writeIAcquisition sets the current side's date and serials. The two sides write different
 * fields, so their order does not matter. Products of sample counts are formed as doubles and then
 * limited to the 32-bit fields.
 */
#include "setupdialogs/binxexport/AcquisitionFields.h"

#include "recorderloader/binx/BINX_Data.h"
#include "setupdialogs/binxexport/RecordNumbers.h"
#include "signalcore/model/InjectionData.h"

#include <cstddef>
#include <limits>
#include <memory>

namespace om_utils {

namespace {

// Marks a missing reading; temperatureOf stores NaN for exactly this value.
constexpr double s_no_temperature = -300.0;

// The serial date of a start time shifted by the start's GMT offset (seconds).
double localDateOf(HighPrecisionTime time, int gmtOffsetSeconds) {
    // Works on the by-value copy, so the result's own start time is not shifted.
    time.addSeconds(gmtOffsetSeconds);
    return HighPrecisionTime::convertDateTime(time);
}

float temperatureOf(double temperature) {
    if (temperature == s_no_temperature)
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(temperature);
}

// The signed difference of two boundaries, exact below 2^53.
double widthOf(std::uint64_t from, std::uint64_t to) {
    // The smaller value is always subtracted from the larger, because an unsigned difference would
    // wrap: from 10 to 7 gives -3.
    return to >= from ? static_cast<double>(to - from) : -static_cast<double>(from - to);
}

// The on-time of one polarity in ms; a period too long for a time counts as
// the longest injection time a record holds.
std::int32_t injectionTimeMs(const HighPrecisionTime& sampleTime, std::uint64_t periodSamples,
                             InjectionType type) {
    const std::int64_t sampleNs = sampleTime.toNanoseconds();
    // Keeps the multiplication below within 64-bit nanoseconds, and the first condition prevents a
    // division by zero. With 10 ms samples, or 10,000,000 ns, the limit is 922,337,203,685
    // samples; a longer period returns the largest 32-bit value.
    if (sampleNs > 0 && periodSamples > static_cast<std::uint64_t>(
                                            std::numeric_limits<std::int64_t>::max() / sampleNs))
        return std::numeric_limits<std::int32_t>::max();
    const HighPrecisionTime period = sampleTime * static_cast<std::int64_t>(periodSamples);
    return saturatedInt32(
        static_cast<double>(InjectionData::calcInjectionTime(period, type).toMiliseconds()));
}

void writeVSerials(const BareDeviceStatus& vStart, BinxRecord& record) {
    const std::shared_ptr<Device> device = vStart.getDevice();
    record.vSerial = device->getSerialNumber();
    record.vUserSerial = device->getUserSerialNumber();
}

} // namespace

void writeWindowFields(const std::vector<std::uint64_t>& boundaries, std::int64_t sampleMs,
                       BinxRecord& record) {
    // Without boundaries the record keeps the window values it already had.
    if (boundaries.empty())
        return;
    const double ms = static_cast<double>(sampleMs);
    record.firstWindowStart = saturatedInt32(static_cast<double>(boundaries[0]) * ms);
    // Each width needs two neighbouring boundaries, and the second condition stops at the end of
    // the record's array. Boundaries {10, 14, 20} at 20 ms give a start of 200 and widths of 80
    // and 120; later entries stay as they were.
    for (std::size_t k = 1; k < boundaries.size() && k <= record.windowWidths.size(); ++k)
        record.windowWidths[k - 1] = saturatedInt32(widthOf(boundaries[k - 1], boundaries[k]) * ms);
}

void writeVAcquisition(const InjectionResult& result, const BareDeviceStatus& vStart,
                       BinxRecord& record) {
    const HighPrecisionTime& sampleTime = vStart.getSampleTime();
    const std::int64_t sampleMs = sampleTime.toMiliseconds();
    record.vStartDate = localDateOf(result.getVStartTime(), vStart.getGmtOffset());
    record.txTemperature = temperatureOf(vStart.getTxTemp());
    record.rxTemperature = temperatureOf(vStart.getRxTemp());
    record.txCurrent = static_cast<float>(vStart.getTxCurrent());
    writeVSerials(vStart, record);
    record.injectionTime =
        injectionTimeMs(sampleTime, result.getPeriodV(), result.getInjectionType());
    // The delay is counted in samples, so it is scaled by the sample time like the windows.
    record.vDelay =
        saturatedInt32(static_cast<double>(result.getVDelay()) * static_cast<double>(sampleMs));
    writeWindowFields(result.getTM(), sampleMs, record);
    record.samplingRateCode = static_cast<std::int32_t>(BINX_Data::getSamplingRate(sampleTime));
    record.trigSynchro = vStart.getTrigSynchro();
    record.crenErrorRho = vStart.getCrenErrorRho();
    record.crenErrorM = vStart.getCrenErrorM();
}

void writeIAcquisition(const InjectionResult& result, const BareDeviceStatus& iStart,
                       BinxRecord& record) {
    // Uses the current recorder's own GMT offset, which may differ from the voltage recorder's.
    record.iStartDate = localDateOf(result.getIStartTime(), iStart.getGmtOffset());
    // The start must have a device, as its serials are read directly from it.
    const std::shared_ptr<Device> device = iStart.getDevice();
    record.iSerial = device->getSerialNumber();
    record.iUserSerial = device->getUserSerialNumber();
}

} // namespace om_utils
