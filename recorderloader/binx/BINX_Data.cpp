#include "recorderloader/binx/BINX_Data.h"

#include "recorderloader/binx/BinxArrayCode.h"
#include "recorderloader/binx/BinxDeviceCode.h"
#include "recorderloader/binx/BinxRecordReading.h"
#include "recorderloader/binx/BinxRecordWriting.h"
#include "recorderloader/binx/BinxRecorderSerials.h"
#include "recorderloader/binx/BinxWindowCount.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/model/InjectionFrequencyList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double s_ignored_m = 9999.0;
constexpr double s_reduced_input_range = 6000.0;
constexpr double s_full_input_range = 15000.0;
constexpr double s_grid_orientation_shift = 90.0;

} // namespace

BINX_Data::BINX_Data(std::istream& in, const std::vector<std::string>& recorderNames) {
    BinxInput input(in);
    *this = BINX_Data(input, recorderNames);
}

BINX_Data::BINX_Data(BinxInput& in, const std::vector<std::string>& recorderNames)
    : record(readBinxRecord(in)), m_window_count(countBinxWindows(record.windowWidths)) {
    takeSerialsFromRecorderNames(record, recorderNames);
}

GeographicPoint BINX_Data::getGridGeo() const {
    const BINX_GridGeo& origin = record.gridOrigin;
    const BINX_GeoSpec& geoSpec = origin.getGeoSpec();
    switch (geoSpec.get_geo_type()) {
    case GeoSpec::CoordType::LatLong:
        return GeographicPoint(origin.getX(), origin.getY(), origin.getZ(), 0.0);
    case GeoSpec::CoordType::Utm:
        return GeographicPoint(geoSpec.get_north_hemisphere(), geoSpec.get_utm_zone(),
                               origin.getX(), origin.getY(), origin.getZ(), 0.0);
    default:
        return GeographicPoint();
    }
}

BINX_Data::SamplingRate BINX_Data::getSamplingRate(const HighPrecisionTime& sampleTime) {
    return binxSamplingRateOf(sampleTime);
}

void BINX_Data::writeToFile(std::ostream& out) const {
    writeBinxRecord(out, record);
}

void BINX_Data::setElectrodeDisposition(ElectrodeDisposition disposition) {
    record.electrodeArrayCode = binxArrayCodeOf(disposition);
}

void BINX_Data::setMppx(unsigned index, double value) {
    if (index < record.windowChargeabilities.size())
        record.windowChargeabilities[index] = value;
}

void BINX_Data::setMppx(const std::vector<double>& values) {
    const std::size_t count = std::min(values.size(), record.windowChargeabilities.size());
    std::copy_n(values.begin(), count, record.windowChargeabilities.begin());
}

bool BINX_Data::getIgnore() const {
    return record.ignore != 0;
}

bool BINX_Data::getIgnoreM() const {
    return record.m == s_ignored_m;
}

ElectrodeDisposition BINX_Data::getElectrodeDisposition() const {
    return dispositionOfBinxArrayCode(record.electrodeArrayCode);
}

double BINX_Data::waterDepth() const {
    return record.waterDepth;
}

double BINX_Data::waterResistivity() const {
    return record.waterResistivity;
}

std::uint8_t BINX_Data::statRegC() const {
    return record.txStatus.getStatRegC();
}

std::uint8_t BINX_Data::statRegI() const {
    return record.txStatus.getStatRegI();
}

std::uint8_t BINX_Data::statRegP() const {
    return record.txStatus.getStatRegP();
}

std::uint32_t BINX_Data::samrelNumber() const {
    return record.samrelNumber;
}

std::uint32_t BINX_Data::trigSyncChannel() const {
    return record.trigSyncChannel;
}

std::uint16_t BINX_Data::spacing10cm() const {
    return record.spacing10cm;
}

std::uint16_t BINX_Data::offsetSounderCm() const {
    return record.sounderOffsetCm;
}

std::uint16_t BINX_Data::delayBeforeAcquisition() const {
    return record.delayBeforeAcquisition;
}

std::uint8_t BINX_Data::getGainIndex(bool) const {
    return record.gainIndex;
}

bool BINX_Data::isABused(bool) const {
    return record.abUsed != 0;
}

bool BINX_Data::isMNused(bool) const {
    return record.mnUsed != 0;
}

double BINX_Data::getGain(bool) const {
    return record.gain;
}

double BINX_Data::getOffset(bool) const {
    return record.offset;
}

std::uint32_t BINX_Data::getTrigSynchro() const {
    return record.trigSynchro;
}

std::uint32_t BINX_Data::getTrigOffset() const {
    return record.trigOffset;
}

bool BINX_Data::isGapFiller(bool) const {
    return record.gapFiller != 0;
}

std::uint16_t BINX_Data::getSerialNumber(bool isV) const {
    return static_cast<std::uint16_t>(isV ? record.vSerial : record.iSerial);
}

std::uint16_t BINX_Data::getUserSerialNumber(bool isV) const {
    return isV ? record.vUserSerial : record.iUserSerial;
}

// A record that points to a Tarkel recording was made by that recorder.
DeviceType_t BINX_Data::getType(bool isV) const {
    if (isV && record.vNameIndex != BinxRecord::noName)
        return DeviceType_t::VTarkel;
    if (!isV && record.iNameIndex != BinxRecord::noName)
        return DeviceType_t::ITarkel;
    return deviceTypeOfBinxCode(record.deviceCode, isV);
}

HighPrecisionTime BINX_Data::getStartTime(bool isV) const {
    return HighPrecisionTime::convertDateTime(isV ? record.vStartDate : record.iStartDate);
}

HighPrecisionTime BINX_Data::getSampleTime(bool) const {
    return sampleTimeOfBinxCode(record.samplingRateCode);
}

double BINX_Data::getRsCheck() const {
    return record.rsCheck;
}

double BINX_Data::getTxCurrent(bool) const {
    return record.txCurrent;
}

int BINX_Data::getGmtOffset(bool) const {
    return record.gmtOffset;
}

double BINX_Data::getRxBat(bool) const {
    return record.rxBattery;
}

double BINX_Data::getRxTemp(bool) const {
    return record.rxTemperature;
}

double BINX_Data::getTxBat(bool) const {
    return record.txBattery;
}

double BINX_Data::getTxTemp(bool) const {
    return record.txTemperature;
}

int BINX_Data::getMultiTxKey(bool) const {
    return record.multiTxKey;
}

double BINX_Data::getMaxRxV(bool) const {
    return record.inputRangeFlag != 0 ? s_reduced_input_range : s_full_input_range;
}

double BINX_Data::getGpsX(bool isV) const {
    return isV ? record.vGpsX : record.iGpsX;
}

double BINX_Data::getGpsY(bool isV) const {
    return isV ? record.vGpsY : record.iGpsY;
}

double BINX_Data::getGpsZ(bool) const {
    return 0.0;
}

GeoSpec BINX_Data::getGpsSpec(bool) const {
    return GeoSpec(false, 0, GeoSpec::CoordType::LatLong, false, 0);
}

double BINX_Data::getGridOrientation(bool) const {
    return record.gridOrigin.getOrientation() - s_grid_orientation_shift;
}

double BINX_Data::getOffsetX(bool) const {
    return record.gridOrigin.getLocalX();
}

double BINX_Data::getOffsetY(bool) const {
    return record.gridOrigin.getLocalY();
}

// Without a stored electrode number, A and B are 0 and 1, and M and N follow
// the V channel.
std::uint64_t BINX_Data::getElectrodeNum(ElectrodeName electrode) const {
    const std::uint32_t stored = record.quadrupole.getGeoSpec(electrode).get_elec_index();
    if (stored != 0)
        return stored;
    if (electrode == ElectrodeName::A || electrode == ElectrodeName::B)
        return electrodeIndex(electrode);
    return electrodeIndex(electrode) + static_cast<std::uint64_t>(record.vChannel);
}

// A record without an I start has all its electrodes on the V side.
bool BINX_Data::getElectrodeOfV(ElectrodeName electrode) const {
    if (record.iStartDate == 0.0)
        return true;
    return electrode != ElectrodeName::A && electrode != ElectrodeName::B;
}

double BINX_Data::getElectrodeX(ElectrodeName electrode) const {
    return record.quadrupole.getX(electrode);
}

double BINX_Data::getElectrodeY(ElectrodeName electrode) const {
    return record.quadrupole.getY(electrode);
}

double BINX_Data::getElectrodeZ(ElectrodeName electrode) const {
    return record.quadrupole.getZ(electrode);
}

double BINX_Data::getElectrodeDepth(ElectrodeName electrode) const {
    return record.quadrupole.getDepth(electrode);
}

GeoSpec BINX_Data::getElectrodeSpec(ElectrodeName electrode) const {
    return record.quadrupole.getGeoSpec(electrode);
}

bool BINX_Data::hasSexagesimalGpsLatLong() const {
    return false;
}

bool BINX_Data::hasElecNum(bool) const {
    return true;
}

double BINX_Data::getSpontaneousPotential() const {
    return record.selfPotential;
}

double BINX_Data::getSpontaneousPotentialError() const {
    return 0.0;
}

std::uint64_t BINX_Data::getStart(bool) const {
    return 0;
}

std::uint64_t BINX_Data::getChan(bool isV) const {
    return static_cast<std::uint64_t>(isV ? record.vChannel : record.iChannel);
}

std::uint64_t BINX_Data::getVDelay() const {
    return static_cast<std::uint64_t>(record.vDelay / 10);
}

std::uint64_t BINX_Data::getVEnd() const {
    return InjectionFrequencyList::get8s()->getVEnd(getSampleTime(true));
}

double BINX_Data::getPolarizationVoltage(bool positive) const {
    return positive ? record.vp : -record.vp;
}

double BINX_Data::getInjectedCurrent(bool positive) const {
    return positive ? record.injectedCurrent : -record.injectedCurrent;
}

double BINX_Data::getPolarizationVoltageError(bool) const {
    return std::abs(record.vp) * record.relativeDeviation * std::sqrt(2.0) / 100.0;
}

double BINX_Data::getInjectedCurrentError(bool) const {
    return 0.0;
}

double BINX_Data::getColeColeM(bool, bool) const {
    return record.coleColeM;
}

double BINX_Data::getColeColeTau(bool, bool) const {
    return record.coleColeTau;
}

double BINX_Data::getColeColeC(bool, bool) const {
    return record.coleColeC;
}

double BINX_Data::getColeColeMError(bool, bool) const {
    return 0.0;
}

double BINX_Data::getColeColeTauError(bool, bool) const {
    return 0.0;
}

double BINX_Data::getColeColeCError(bool, bool) const {
    return 0.0;
}

void BINX_Data::fillCurve(bool, bool, std::vector<double>& curve) const {
    curve.clear();
}

void BINX_Data::fillCurveError(bool, bool, std::vector<double>& errors) const {
    errors.clear();
}

bool BINX_Data::getLostPPS() const {
    return !(record.ppsFlag1 != 0 && record.ppsFlag2 != 0);
}

int BINX_Data::getPPSOffset() const {
    return 0;
}

bool BINX_Data::isNoisy() const {
    return record.trigSyncChannel == 0;
}

// Modes 0, 2 and 4 inject +, 0, -, 0; modes 1, 3 and 5 inject +, -.
InjectionType BINX_Data::getInjectionType() const {
    switch (record.injectionMode) {
    case 0:
    case 2:
    case 4:
        return InjectionType::RhoAndIP;
    case 1:
    case 3:
    case 5:
        return InjectionType::RhoOnly;
    default:
        return InjectionType::Undefined;
    }
}

bool BINX_Data::isRXOnly() const {
    return record.injectionMode >= 2;
}

std::string BINX_Data::getFrontDetectorName() const {
    return BTFrontDetector::s_type_name;
}

Result_Reader::FilterList BINX_Data::getDataFilters() const {
    return {};
}

std::string BINX_Data::getPSExtractor() const {
    return AlternatingFilter::s_type_name;
}

Result_Reader::FilterList BINX_Data::getPostProcessingFilters() const {
    return {};
}

std::string BINX_Data::getOrigFile() const {
    return record.origFile;
}

std::string BINX_Data::getSeqFile() const {
    return record.seqFile;
}

std::uint64_t BINX_Data::getOverloadedSamples(bool isV) const {
    return isV && record.overloadFlag != 0 ? 1 : 0;
}

StatisticFunctionType BINX_Data::getStatFunction() const {
    return StatisticFunctionType::Average;
}

PolarizationComputeType BINX_Data::getPolarizationComputeType() const {
    return static_cast<PolarizationComputeType>(record.polarizationComputeType);
}

MErrorUnit BINX_Data::getMErrorUnit() const {
    return record.mErrorUnitCode == 1 ? MErrorUnit::Percent : MErrorUnit::Absolute;
}

ResultComputationType BINX_Data::getComputationType() const {
    return static_cast<ResultComputationType>(record.computationType);
}
