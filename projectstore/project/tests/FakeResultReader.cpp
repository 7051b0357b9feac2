/*
 * Answers a result reader's questions from fields that the constructor fills with a ready set of
 * recognisable values. Getters pick their value by up to two selectors: the isV flag chooses a
 * side, an electrode name chooses a slot, and the polarity and direction flags choose a phase.
 * Numbers are spread out so that a value read through the wrong getter, phase or polarity tends to
 * show up as a wrong number. Two flags, broken on an electrode and brokenFilters on the reader,
 * turn one getter each into a throwing one. The getters compute no results, so related fields
 * agree only as far as the test keeps them in step.
 */
#include "projectstore/project/tests/FakeResultReader.h"

#include <stdexcept>

namespace resultimporttests {

namespace {

// The plain numbers here differ from one another, so a getter that returns its neighbour's field
// is caught by the value alone.
FakeSide defaultVSide() {
    FakeSide v;
    v.period = 8;
    v.serial = 81;
    v.userSerial = 7;
    v.type = DeviceType_t::VTarkel;
    v.channel = 1;
    v.startTime = HighPrecisionTime(1000, 500'000'000);
    v.sampleTime = HighPrecisionTime(0, 5'000'000);
    v.gmtOffset = 31;
    v.multiTxKey = 32;
    v.rxBat = 33.5;
    v.rxTemp = 34.5;
    v.txBat = 35.5;
    v.txTemp = 36.5;
    v.txCurrent = 37.5;
    v.maxRxV = 38.5;
    v.gain = 39.5;
    v.offset = 40.5;
    v.offsetX = 41.5;
    v.offsetY = 42.5;
    v.gainIndex = 43;
    // A flag has just two values, so these can't all differ: mixing up mnUsed with either of the
    // others shows, but abUsed and gapFiller both read false.
    v.abUsed = false;
    v.mnUsed = true;
    v.gapFiller = false;
    v.gpsX = 46.0;
    v.gpsY = 4.0;
    v.gpsZ = 200.0;
    v.overloadedSamples = 44;
    // The boundaries at 0 and 4 cut the period of 8 into a positive half, 0 to 3, and a negative
    // half, 4 to 7. The two vectors below hold eight entries to match, so a change of period means
    // changing these as well.
    v.stacks = {{0, StackPhase::Positive}, {4, StackPhase::Negative}};
    v.stackData = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5};
    // Entry k is (k + 1) / 16, which is exact in binary, and the largest, 0.5, lies below the
    // smallest data value, 1.5, so errors can't pass for data.
    v.stackError = {0.0625, 0.125, 0.1875, 0.25, 0.3125, 0.375, 0.4375, 0.5};
    return v;
}

// Every getter of the run answers a number of its own, counted from 1 in
// the order of the run (every flag true).
FakeStatusRun distinctStatusRun() {
    FakeStatusRun run;
    int next = 1;
// Each expansion uses up one number, flags included: a third getter of type bool becomes true and
// the fourth still gets 4. The values follow the order of the list, so inserting a getter shifts
// those after it. A std::uint8_t getter can hold its number only up to 255.
#define FAKE_STATUS_VALUE(type, name) run.name = static_cast<type>(next++);
    SIGNALCORE_STATUS_GETTERS(FAKE_STATUS_VALUE)
#undef FAKE_STATUS_VALUE
    return run;
}

} // namespace

// The V side and the status run come from the helpers above; the body then fills the electrodes,
// phases and polarities. Fields not named here keep the defaults of their declarations.
FakeResultReader::FakeResultReader() : v(defaultVSide()), status(distinctStatusRun()) {
    // The electrodes lie on one line along x: slots 0 and 1 at 0 and 30, with slots 2 and 3
    // between them at 10 and 20. That is the equal spacing of the Wenner array that
    // getElectrodeDisposition reports.
    electrodes[0] = {.ofV = false, .position = {0.0, 0.0, 0.0, 0.0}};
    electrodes[1] = {.ofV = false, .position = {30.0, 0.0, 0.0, 0.0}};
    electrodes[2] = {.ofV = true, .position = {10.0, 0.0, 0.0, 0.0}};
    electrodes[3] = {.ofV = true, .position = {20.0, 0.0, 0.0, 0.0}};
    // A copy made once, after the positions are set: a test that later moves position leaves raw
    // where it was.
    for (FakeElectrode& e : electrodes)
        e.raw = e.position;
    for (std::size_t p = 0; p < phases.size(); ++p) {
        // The thousands tell the phase, the hundreds the kind of value and the units its place.
        // Phase 2 has base 3000, so its values run from 3000 to 3007, its curve from 3100 to 3108,
        // its curve errors from 3200, its window values from 3300 and its window errors from 3400.
        const double base = 1000.0 * static_cast<double>(p + 1);
        for (std::size_t k = 0; k < 8; ++k)
            phases[p].values[k] = base + static_cast<double>(k);
        // Nine curve points against three windows, so confusing the two also shows in the length.
        // push_back appends, so this counts on the vectors starting empty.
        for (std::size_t k = 0; k < 9; ++k) {
            phases[p].curve.push_back(base + 100.0 + static_cast<double>(k));
            phases[p].curveError.push_back(base + 200.0 + static_cast<double>(k));
        }
        for (std::size_t k = 0; k < 3; ++k) {
            phases[p].windowValues.push_back(base + 300.0 + static_cast<double>(k));
            phases[p].windowErrors.push_back(base + 400.0 + static_cast<double>(k));
        }
    }
    // The first row is the positive polarity and the second the negative; the columns are voltage,
    // voltage error, current and current error. In the negative row the voltage and current change
    // sign while their errors stay positive.
    polarities = {{{101.0, 102.0, 103.0, 104.0}, {-201.0, 202.0, -203.0, 204.0}}};
}

// Maps the two flags to 0 to 3: positive ascending 0, positive descending 1, negative ascending 2,
// negative descending 3. The constructor's bases follow this order, so changing it changes the
// number each phase getter gives.
std::size_t FakeResultReader::phaseIndex(bool positive, bool ascending) {
    return (positive ? 0 : 2) + (ascending ? 0 : 1);
}

const FakeElectrode& FakeResultReader::electrode(ElectrodeName name) const {
    // at() throws std::out_of_range if the index falls outside the electrodes.
    return electrodes.at(electrodeIndex(name));
}

const FakePhase& FakeResultReader::phase(bool positive, bool ascending) const {
    // Unchecked access is enough here because phaseIndex can't give more than 3.
    return phases[phaseIndex(positive, ascending)];
}

bool FakeResultReader::getIgnore() const {
    return ignore;
}
bool FakeResultReader::getIgnoreM() const {
    return ignoreM;
}
ElectrodeDisposition FakeResultReader::getElectrodeDisposition() const {
    // A fixed answer with no field behind it, so a test can't set another disposition on this
    // reader.
    return ElectrodeDisposition::Wenner;
}
double FakeResultReader::waterDepth() const {
    return waterDepthValue;
}
double FakeResultReader::waterResistivity() const {
    return waterResistivityValue;
}
std::uint8_t FakeResultReader::statRegC() const {
    // The three registers and the two trigger getters further down answer the constants 51 to 55,
    // each its own number, and no field changes them.
    return 51;
}
std::uint8_t FakeResultReader::statRegI() const {
    return 52;
}
std::uint8_t FakeResultReader::statRegP() const {
    return 53;
}
std::uint32_t FakeResultReader::samrelNumber() const {
    return samrel;
}
std::uint32_t FakeResultReader::trigSyncChannel() const {
    return trigSync;
}
std::uint16_t FakeResultReader::spacing10cm() const {
    return spacing;
}
std::uint16_t FakeResultReader::offsetSounderCm() const {
    return sounderOffset;
}
std::uint16_t FakeResultReader::delayBeforeAcquisition() const {
    return delayBeforeAcq;
}
std::uint8_t FakeResultReader::getGainIndex(bool isV) const {
    // Getters that take isV leave the choice to side() and don't test the flag themselves, apart
    // from getStart, which ignores it.
    return side(isV).gainIndex;
}
bool FakeResultReader::isABused(bool isV) const {
    return side(isV).abUsed;
}
bool FakeResultReader::isMNused(bool isV) const {
    return side(isV).mnUsed;
}
double FakeResultReader::getGain(bool isV) const {
    return side(isV).gain;
}
double FakeResultReader::getOffset(bool isV) const {
    return side(isV).offset;
}
std::uint32_t FakeResultReader::getTrigSynchro() const {
    return 54;
}
std::uint32_t FakeResultReader::getTrigOffset() const {
    return 55;
}
// Field and getter share one name, so the list that numbers the fields in distinctStatusRun also
// defines the getters that return them. A getter added to the list is numbered and answered here
// with no further edit.
#define FAKE_STATUS_DEFINITION(type, name)                                                         \
    type FakeResultReader::name() const {                                                          \
        return status.name;                                                                        \
    }
SIGNALCORE_STATUS_GETTERS(FAKE_STATUS_DEFINITION)
#undef FAKE_STATUS_DEFINITION
bool FakeResultReader::isGapFiller(bool isV) const {
    return side(isV).gapFiller;
}
std::uint16_t FakeResultReader::getSerialNumber(bool isV) const {
    return side(isV).serial;
}
std::uint16_t FakeResultReader::getUserSerialNumber(bool isV) const {
    return side(isV).userSerial;
}
DeviceType_t FakeResultReader::getType(bool isV) const {
    return side(isV).type;
}
HighPrecisionTime FakeResultReader::getStartTime(bool isV) const {
    return side(isV).startTime;
}
HighPrecisionTime FakeResultReader::getSampleTime(bool isV) const {
    return side(isV).sampleTime;
}
double FakeResultReader::getRsCheck() const {
    return rsCheck;
}
double FakeResultReader::getTxCurrent(bool isV) const {
    return side(isV).txCurrent;
}
int FakeResultReader::getGmtOffset(bool isV) const {
    return side(isV).gmtOffset;
}
double FakeResultReader::getRxBat(bool isV) const {
    return side(isV).rxBat;
}
double FakeResultReader::getRxTemp(bool isV) const {
    return side(isV).rxTemp;
}
double FakeResultReader::getTxBat(bool isV) const {
    return side(isV).txBat;
}
double FakeResultReader::getTxTemp(bool isV) const {
    return side(isV).txTemp;
}
int FakeResultReader::getMultiTxKey(bool isV) const {
    return side(isV).multiTxKey;
}
double FakeResultReader::getMaxRxV(bool isV) const {
    return side(isV).maxRxV;
}
double FakeResultReader::getGpsX(bool isV) const {
    return side(isV).gpsX;
}
double FakeResultReader::getGpsY(bool isV) const {
    return side(isV).gpsY;
}
double FakeResultReader::getGpsZ(bool isV) const {
    return side(isV).gpsZ;
}
GeoSpec FakeResultReader::getGpsSpec(bool isV) const {
    return side(isV).gpsSpec;
}
double FakeResultReader::getGridOrientation(bool isV) const {
    return side(isV).orientation;
}
double FakeResultReader::getOffsetX(bool isV) const {
    return side(isV).offsetX;
}
double FakeResultReader::getOffsetY(bool isV) const {
    return side(isV).offsetY;
}
std::uint64_t FakeResultReader::getElectrodeNum(ElectrodeName name) const {
    // The number comes from the electrode's GeoSpec, not from its slot in the array.
    return electrode(name).geoSpec.get_elec_index();
}
bool FakeResultReader::getElectrodeOfV(ElectrodeName name) const {
    return electrode(name).ofV;
}
double FakeResultReader::getElectrodeX(ElectrodeName name) const {
    // Just this getter looks at the flag: Y, Z, depth, the raw values and the spec of a broken
    // electrode still answer. Code that reads X is what meets the failure.
    if (electrode(name).broken)
        throw std::runtime_error("broken electrode");
    return electrode(name).position[0];
}
double FakeResultReader::getElectrodeY(ElectrodeName name) const {
    return electrode(name).position[1];
}
double FakeResultReader::getElectrodeZ(ElectrodeName name) const {
    return electrode(name).position[2];
}
double FakeResultReader::getElectrodeDepth(ElectrodeName name) const {
    return electrode(name).position[3];
}
GeoSpec FakeResultReader::getElectrodeSpec(ElectrodeName name) const {
    return electrode(name).geoSpec;
}
double FakeResultReader::getElectrodeRawX(ElectrodeName name) const {
    // Raw values have their own array, so a test can make them differ from the converted position.
    return electrode(name).raw[0];
}
double FakeResultReader::getElectrodeRawY(ElectrodeName name) const {
    return electrode(name).raw[1];
}
double FakeResultReader::getElectrodeRawZ(ElectrodeName name) const {
    return electrode(name).raw[2];
}
double FakeResultReader::getElectrodeRawDepth(ElectrodeName name) const {
    return electrode(name).raw[3];
}
bool FakeResultReader::hasSexagesimalGpsLatLong() const {
    return sexagesimal;
}
bool FakeResultReader::hasElecNum(bool isV) const {
    return side(isV).hasElecNum;
}
double FakeResultReader::getSpontaneousPotential() const {
    return spontaneousPotential;
}
double FakeResultReader::getSpontaneousPotentialError() const {
    return spontaneousPotentialError;
}
void FakeResultReader::fillStackSampleIndexes(bool isV, StackBoundaries& boundaries) const {
    // Replaces what the caller's container held; the other fill methods below do the same.
    boundaries = side(isV).stacks;
}
std::uint64_t FakeResultReader::getStart(bool) const {
    // Both sides report start 0, whatever the flag.
    return 0;
}
std::uint64_t FakeResultReader::getChan(bool isV) const {
    return side(isV).channel;
}
std::uint64_t FakeResultReader::getVDelay() const {
    return vDelay;
}
std::uint64_t FakeResultReader::getVEnd() const {
    return vEnd;
}
void FakeResultReader::fillTM(std::vector<std::uint64_t>& boundaries) const {
    boundaries = tm;
}
void FakeResultReader::fillStackData(bool isV, std::vector<double>& data) const {
    data = side(isV).stackData;
}
void FakeResultReader::fillStackError(bool isV, std::vector<double>& errors) const {
    errors = side(isV).stackError;
}
std::uint64_t FakeResultReader::getNStack(bool positive) const {
    // The counts are stored on their own and not derived from a side's stacks, so changing one
    // leaves the other as it was.
    return positive ? positiveStacks : negativeStacks;
}
std::uint64_t FakeResultReader::getPeriod(bool isV) const {
    return side(isV).period;
}
double FakeResultReader::getPolarizationVoltage(bool positive) const {
    // Row 0 is positive and row 1 negative. With the defaults getPolarizationVoltage(false) gives
    // -201 and getInjectedCurrent(false) gives -203.
    return polarities[positive ? 0 : 1][0];
}
double FakeResultReader::getPolarizationVoltageError(bool positive) const {
    return polarities[positive ? 0 : 1][1];
}
double FakeResultReader::getInjectedCurrent(bool positive) const {
    return polarities[positive ? 0 : 1][2];
}
double FakeResultReader::getInjectedCurrentError(bool positive) const {
    return polarities[positive ? 0 : 1][3];
}
double FakeResultReader::getIp(bool positive, bool ascending) const {
    // In this array a value sits at an even slot and its error at the odd slot after it. With the
    // defaults getIpError(true, false) reads slot 1 of phase 1 and gives 2001, and
    // getColeColeTauError(false, false) gives 4007.
    return phase(positive, ascending).values[0];
}
double FakeResultReader::getIpError(bool positive, bool ascending) const {
    return phase(positive, ascending).values[1];
}
double FakeResultReader::getColeColeM(bool positive, bool ascending) const {
    return phase(positive, ascending).values[2];
}
double FakeResultReader::getColeColeMError(bool positive, bool ascending) const {
    return phase(positive, ascending).values[3];
}
double FakeResultReader::getColeColeC(bool positive, bool ascending) const {
    return phase(positive, ascending).values[4];
}
double FakeResultReader::getColeColeCError(bool positive, bool ascending) const {
    return phase(positive, ascending).values[5];
}
double FakeResultReader::getColeColeTau(bool positive, bool ascending) const {
    return phase(positive, ascending).values[6];
}
double FakeResultReader::getColeColeTauError(bool positive, bool ascending) const {
    return phase(positive, ascending).values[7];
}
void FakeResultReader::fillCurve(bool positive, bool ascending, std::vector<double>& curve) const {
    curve = phase(positive, ascending).curve;
}
void FakeResultReader::fillCurveError(bool positive, bool ascending,
                                      std::vector<double>& errors) const {
    errors = phase(positive, ascending).curveError;
}
void FakeResultReader::fillMIp(bool positive, bool ascending, std::vector<double>& values) const {
    // With the defaults the positive ascending phase gives 1300, 1301 and 1302.
    values = phase(positive, ascending).windowValues;
}
void FakeResultReader::fillMIpError(bool positive, bool ascending,
                                    std::vector<double>& errors) const {
    errors = phase(positive, ascending).windowErrors;
}
bool FakeResultReader::getLostPPS() const {
    // The lost flag and the offset are separate fields; setting one doesn't touch the other.
    return lostPPS;
}
int FakeResultReader::getPPSOffset() const {
    return ppsOffset;
}
bool FakeResultReader::isNoisy() const {
    return noisy;
}
InjectionType FakeResultReader::getInjectionType() const {
    return injectionType;
}
bool FakeResultReader::isRXOnly() const {
    // Setting this flag doesn't silence the current getters, which go on returning their stored
    // numbers.
    return rxOnly;
}
std::string FakeResultReader::getFrontDetectorName() const {
    return frontDetector;
}
Result_Reader::FilterList FakeResultReader::getDataFilters() const {
    return dataFilters;
}
std::string FakeResultReader::getPSExtractor() const {
    return psExtractor;
}
Result_Reader::FilterList FakeResultReader::getPostProcessingFilters() const {
    // The flag breaks this list alone; getDataFilters still answers, so a test can make a read
    // fail after other getters have succeeded.
    if (brokenFilters)
        throw std::runtime_error("broken record");
    return postFilters;
}
std::string FakeResultReader::getOrigFile() const {
    return origFile;
}
std::string FakeResultReader::getSeqFile() const {
    return seqFile;
}
std::uint64_t FakeResultReader::getOverloadedSamples(bool isV) const {
    return side(isV).overloadedSamples;
}
StatisticFunctionType FakeResultReader::getStatFunction() const {
    // This choice and the ones below are only reported. Changing the statistic or the computation
    // type leaves the stored stacks, curves and errors as they are.
    return statFunction;
}
PolarizationComputeType FakeResultReader::getPolarizationComputeType() const {
    return polarizationComputeType;
}
MErrorUnit FakeResultReader::getMErrorUnit() const {
    return mErrorUnit;
}
ResultComputationType FakeResultReader::getComputationType() const {
    return computationType;
}

} // namespace resultimporttests
