#include "setupdialogs/binxexport/ToBinxData.h"

#include "journal/Journal.h"
#include "setupdialogs/binxexport/AcquisitionFields.h"
#include "setupdialogs/binxexport/DeviceCode.h"
#include "setupdialogs/binxexport/ExportGeometry.h"
#include "setupdialogs/binxexport/ExportedPhase.h"
#include "setupdialogs/binxexport/MppWindows.h"
#include "setupdialogs/binxexport/RecordNumbers.h"
#include "setupdialogs/binxexport/StackCurve.h"
#include "setupdialogs/binxexport/StartStatusFields.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

namespace om_utils {

namespace {

// Stored in place of M when the result's M is to be ignored. It is written as it stands, without
// the factor 1000.
constexpr double s_ignored_m = 9999.0;
constexpr double s_millivolts_per_volt = 1000.0;
constexpr double s_percent = 100.0;
constexpr double s_full_input_range = 15000.0;
// The stack count of a record leaves out two half periods.
constexpr std::uint64_t s_unstored_stacks = 2;

// Needs no result, so these fields are filled even in a record that has none.
void writeExportFields(const BinxDataExport& exported, BinxRecord& r) {
    const auto channelCount = static_cast<std::uint32_t>(exported.getChannelCount());
    r.auxiliaryA = channelCount;
    r.auxiliaryB = channelCount;
    r.projectNameIndex = exported.getProjectIndex();
    r.keyText1 = exported.getVDeviceName();
    r.keyText2 = exported.getIDeviceName();
    // Any unit other than 0 becomes 1, so the record tells only two cases apart.
    r.mErrorUnitCode = exported.getMErrorUnit() != 0 ? 1 : 0;
    r.associatedResultIds = exported.getAssociatedIds();
    r.windowTable = exported.getChargeabilitySets();
}

// A quadrupole whose factor can't be computed must not stop the export: the reason goes to the
// journal and the record gets 0. An exception with an empty text still leaves a readable line.
double geometricFactorOf(const Quadrupole& quadrupole) {
    try {
        return quadrupole.factorK();
    } catch (const std::exception& error) {
        const bool silent = std::strlen(error.what()) == 0;
        Journal::warning() << (silent ? "Unknown exception" : error.what()) << std::endl;
        return 0.0;
    }
}

double resistivityOf(const InjectionResult& result, bool absoluteRho) {
    double resistivity = result.getResistivity();
    if (absoluteRho)
        resistivity = std::abs(resistivity);
    // An infinite value of either sign becomes 0, while NaN passes through unchanged.
    return std::isinf(resistivity) ? 0.0 : resistivity;
}

// The test comes before the subtraction because the count is unsigned: 1 - 2 would wrap to a huge
// number and be stored as the largest int32. So 10 stacks give 8, and 0, 1 or 2 give 0.
std::int32_t storedStackCount(std::uint64_t stacks) {
    return stacks < s_unstored_stacks ? 0 : saturatedInt32(stacks - s_unstored_stacks);
}

void writeIdentity(const ProjectInjectionResult& result, BinxRecord& r) {
    r.computationType = static_cast<std::uint8_t>(result.getComputationType());
    r.polarizationComputeType = static_cast<std::uint8_t>(result.getPolarizationComputeType());
    r.resultId = result.getId();
    r.origFile = result.getOrigFile();
    r.seqFile = result.getSeqFile();
    r.samrelNumber = result.samrelNumber();
    r.ignore = result.getIgnore();
}

void writeValues(const BinxDataExport& exported, const InjectionResult& result, BinxRecord& r) {
    const bool ascending = exportsAscendingPhase(result);
    r.overloadFlag = saturatedInt32(result.getOverloadedSamplesV());
    r.stackCount = storedStackCount(result.getNStack());
    r.selfPotential = result.getSpontaneousPotential();
    r.vp = result.getPolarizationVoltage();
    r.injectedCurrent = result.getInjectedCurrent();
    // An IP of 0.012 is stored as 12.
    r.m = result.getIgnoreM() ? s_ignored_m : result.getIp(ascending) * s_millivolts_per_volt;
    r.geometricFactor = geometricFactorOf(result.getQuadrupole());
    r.resistivity = resistivityOf(result, exported.isAbsoluteRho());
    // A relative error of 0.05 is stored as 5. The M error in the next line is taken over without
    // a factor.
    r.relativeDeviation = result.getResistanceRelativeError() * s_percent;
    r.mError = result.getIpError(ascending);
    r.rsCheck = result.getRsCheck();
}

void writeMeterValues(const InjectionResult& result, BinxRecord& r) {
    r.waterDepth = static_cast<float>(result.waterDepth());
    r.spacing10cm = result.spacing10cm();
    r.sounderOffsetCm = result.offsetSounderCm();
    r.delayBeforeAcquisition = result.delayBeforeAcquisition();
    r.waterResistivity = static_cast<float>(result.waterResistivity());
    r.trigSyncChannel = result.trigSyncChannel();
}

// RX only adds 2 and rho only adds 1, which gives the codes 0 to 3.
std::uint8_t injectionModeOf(const InjectionResult& result) {
    const bool rhoOnly = result.getInjectionType() == InjectionType::RhoOnly;
    if (result.isRXOnly())
        return rhoOnly ? 3 : 2;
    return rhoOnly ? 1 : 0;
}

void writeUnits(const BareDeviceStatus& vStart, const BareDeviceStatus* iStart, BinxRecord& r) {
    r.txBattery = static_cast<float>(vStart.getTxBat());
    r.rxBattery = static_cast<float>(vStart.getRxBat());
    r.vGpsX = vStart.getGps().latitude();
    r.vGpsY = vStart.getGps().longitude();
    r.iGpsX = iStart ? iStart->getGps().latitude() : 0.0;
    r.iGpsY = iStart ? iStart->getGps().longitude() : 0.0;
    r.deviceCode = binxDeviceCode(vStart.getDevice()->getType());
}

void writeResultFields(const BinxDataExport& exported, const ProjectInjectionResult& result,
                       BINX_Data& data) {
    BinxRecord& r = data.record;
    const auto vStart = result.getVDevice();
    const auto iStart = result.getIDevice();
    writeIdentity(result, r);
    writeValues(exported, result, r);
    writeStackCurve(result, r);
    data.setElectrodeDisposition(vStart->getElectrodeDisposition());
    writeMeterValues(result, r);
    r.injectionMode = injectionModeOf(result);
    r.quadrupole = binxQuadrupoleOf(result.getQuadrupole());
    r.gridOrigin = binxGridOf(exported.getOrigin(), exported.getOrientation(), vStart.get());
    r.globalGrid = exported.isGlobalGrid();
    r.ppsFlag1 = !result.getLostPPS();
    r.ppsFlag2 = !result.getLostPPS();
    writeUnits(*vStart, iStart.get(), r);
}

const BareIPPartialResult& exportedPart(const BareIPResult& polarity, bool ascending) {
    return ascending ? polarity.getAsc() : polarity.getDesc();
}

// Averages the fits of the positive and negative polarity: tau 0.2 and 0.4 give 0.3. An M of
// exactly 0 in the positive part counts as no fit and leaves all three fields untouched, whatever
// the negative part holds.
void writeColeCole(const InjectionResult& result, BinxRecord& r) {
    const bool ascending = exportsAscendingPhase(result);
    const BareIPPartialResult& positive = exportedPart(result.getPosResult(), ascending);
    const BareIPPartialResult& negative = exportedPart(result.getNegResult(), ascending);
    if (positive.getColeColeM() == 0.0)
        return;
    r.coleColeTau = (positive.getColeColeTau() + negative.getColeColeTau()) * 0.5;
    r.coleColeM = (positive.getColeColeM() + negative.getColeColeM()) * 0.5;
    r.coleColeC = (positive.getColeColeC() + negative.getColeColeC()) * 0.5;
}

// Hands on every window the result has, whereas a chargeability set stops at 20.
void writeWindowChargeabilities(const std::shared_ptr<const ProjectInjectionResult>& result,
                                BINX_Data& data) {
    std::vector<double> values;
    fillMppBinx(values, result);
    for (unsigned i = 0; i < values.size(); ++i)
        data.setMppx(i, values[i]);
}

void writeVChannel(const InjectionResult& result, BINX_Data& data) {
    const auto channel = result.getVChan();
    if (!channel)
        return;
    BinxRecord& r = data.record;
    r.inputRangeFlag = channel->getMaxRxV() != s_full_input_range;
    r.gainIndex = channel->getGainIndex();
    r.gain = channel->getGain();
    r.offset = channel->getOffset();
    r.gapFiller = channel->isGapFiller();
    r.abUsed = channel->isABused();
    r.mnUsed = channel->isMNused();
    r.vChannel = static_cast<std::int32_t>(channel->getChannel());
    if (const auto vStart = channel->getBareDeviceStatus())
        writeStartStatus(*vStart, result.getIDevice().get(), data);
}

void writeIChannel(const InjectionResult& result, BinxRecord& r) {
    if (const auto channel = result.getIChan())
        r.iChannel = static_cast<std::int32_t>(channel->getChannel());
}

} // namespace

std::unique_ptr<BINX_Data> toBinxData(const BinxDataExport& exported) {
    auto data = std::make_unique<BINX_Data>();
    BinxRecord& r = data->record;
    ProgressCallback& progress = exported.getProgress();
    writeExportFields(exported, r);
    const std::shared_ptr<const ProjectInjectionResult>& result = exported.getResult();
    if (!result)
        return data;
    progress.Step();
    writeResultFields(exported, *result, *data);
    progress.Step();
    const auto vStart = result->getVDevice();
    writeVAcquisition(*result, *vStart, r);
    progress.Step();
    if (const auto iStart = result->getIDevice()) {
        writeIAcquisition(*result, *iStart, r);
        progress.Step();
    }
    writeColeCole(*result, r);
    progress.Step();
    writeWindowChargeabilities(result, *data);
    progress.Step();
    writeVChannel(*result, *data);
    progress.Step();
    writeIChannel(*result, r);
    return data;
}

} // namespace om_utils
