/*
 * Derives one start from two overlapping ones. The constructor works out the common time window,
 * sample count, start number and mean current once; componentOffset then maps virtual sample 0 to
 * an index in either component. Presence and alarm flags go through eitherSays to both starts at
 * each call, so they follow later changes there, whereas the values held in members do not. The
 * setters change this object alone, not the two starts.
 */
#include "signalcore/model/VirtualBareStatus.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "signalcore/model/SignalTools.h"

// The parameters are moved from, so the later initialisers read m_first and m_second, which works
// because those members are declared before the others. Position, sample time and GMT offset come
// from the first start. Files "a" and "b" give the name "a#b", and currents 2.0 and 3.0 give 2.5.
// The start number is the pairing subtracted from zero in unsigned arithmetic: a pairing of 8
// becomes 2^64 - 8, far from small ordinary numbers.
VirtualBareStatus::VirtualBareStatus(std::shared_ptr<BareDeviceStatus> first,
                                     std::shared_ptr<BareDeviceStatus> second,
                                     std::shared_ptr<VirtualDevice> device)
    : m_first(std::move(first)),
      m_second(std::move(second)),
      m_device(std::move(device)),
      m_orig_file(m_first->getOrigFile() + "#" + m_second->getOrigFile()),
      m_gps(m_first->getGps()),
      m_start_time(std::max(m_first->getStartTime(), m_second->getStartTime())),
      m_sample_time(m_first->getSampleTime()),
      m_gmt_offset(m_first->getGmtOffset()),
      m_tx_current((m_first->getTxCurrent() + m_second->getTxCurrent()) / 2),
      m_start(0 - cantorPairing(m_first->getStart(), m_second->getStart())) {
    // Each start is matched with the device in the same position, so for two different devices
    // swapped starts are refused.
    if (m_first->getDevice().get() != m_device->getFirstDevice().get() ||
        m_second->getDevice().get() != m_device->getSecondDevice().get())
        throw std::runtime_error("bogus device in virtual bare status");
    // Sample times must be exactly equal, since samples are later combined index by index. The
    // second test keeps a sample time that is not above the default value from becoming the
    // divisor below.
    if (m_first->getSampleTime() != m_second->getSampleTime() || m_sample_time <= HighPrecisionTime())
        throw std::runtime_error("bogus virtual base status");
    const HighPrecisionTime firstStop = m_first->getStopTime();
    const HighPrecisionTime secondStop = m_second->getStopTime();
    // The comparison is strict, so a start that begins exactly when the other stops passes and
    // gives zero samples. Without this test a gap between the starts would make the difference
    // below negative, and its unsigned cast meaningless.
    if (firstStop < m_second->getStartTime() || secondStop < m_first->getStartTime())
        throw std::runtime_error("non overlapping virtual base status");
    // The window runs from the later start to the earlier stop. Starts at 10 s and 12 s with stops
    // at 20 s and 25 s and a 1 s sample time give (20 - 12) / 1 = 8 samples.
    m_nsample = static_cast<std::uint64_t>((std::min(firstStop, secondStop) - m_start_time) / m_sample_time);
}

// The offset is the delay of the virtual start behind the component's, in samples. A component
// starting at 10 s under a virtual start at 12 s with 1 s samples has offset 2, and needs at least
// 10 available samples to supply 8 virtual ones.
std::uint64_t VirtualBareStatus::componentOffset(const BareDeviceStatus& component, std::uint64_t available) const {
    const std::int64_t offset = (m_start_time - component.getStartTime()) / m_sample_time;
    // The tests must stay in this order: a negative offset would turn huge when cast, and
    // available - offset would wrap around if the offset were larger. Comparing by subtraction
    // also avoids overflow in offset + m_nsample.
    if (offset < 0 || static_cast<std::uint64_t>(offset) > available ||
        m_nsample > available - static_cast<std::uint64_t>(offset))
        throw std::runtime_error("component samples do not cover the virtual start");
    return static_cast<std::uint64_t>(offset);
}

// Takes a pointer to a base class getter and calls it on each start with virtual dispatch. The
// second start is asked only when the first says false.
bool VirtualBareStatus::eitherSays(bool (BareDeviceStatus::*flag)() const) const {
    return ((*m_first).*flag)() || ((*m_second).*flag)();
}

const std::string& VirtualBareStatus::getOrigFile() const { return m_orig_file; }
int VirtualBareStatus::getGmtOffset() const { return m_gmt_offset; }
void VirtualBareStatus::setGmtOffset(int offset) { m_gmt_offset = offset; }
bool VirtualBareStatus::hasRx() const { return eitherSays(&BareDeviceStatus::hasRx); }
double VirtualBareStatus::getRxBat() const { return s_default_bat; }
double VirtualBareStatus::getRxTemp() const { return s_default_temp; }
bool VirtualBareStatus::hasTx() const { return eitherSays(&BareDeviceStatus::hasTx); }
double VirtualBareStatus::getTxBat() const { return s_default_bat; }
double VirtualBareStatus::getTxTemp() const { return s_default_temp; }
int VirtualBareStatus::getMultiTxKey() const { return 0; }
// A copy of the first start's position, taken at construction; the second start's position is not
// used.
const GeographicPoint& VirtualBareStatus::getGps() const { return m_gps; }
double VirtualBareStatus::getLocalX() const { return 0.0; }
double VirtualBareStatus::getLocalY() const { return 0.0; }
std::uint64_t VirtualBareStatus::getStart() const { return m_start; }
std::uint64_t VirtualBareStatus::getNsample() const { return m_nsample; }
const HighPrecisionTime& VirtualBareStatus::getStartTime() const { return m_start_time; }
const HighPrecisionTime& VirtualBareStatus::getSampleTime() const { return m_sample_time; }
double VirtualBareStatus::getTxCurrent() const { return m_tx_current; }
void VirtualBareStatus::setTxCurrent(double current) { m_tx_current = current; }
// The virtual device itself, not a device of either component.
std::shared_ptr<Device> VirtualBareStatus::getDevice() const { return m_device; }
double VirtualBareStatus::getRawOrientation() const { return 0.0; }
// Later componentOffset calls measure from the new time; the sample count stays as constructed.
void VirtualBareStatus::setStartTime(const HighPrecisionTime& startTime) { m_start_time = startTime; }
std::uint32_t VirtualBareStatus::getTrigOffset() const { return 0; }
std::uint32_t VirtualBareStatus::getTrigSynchro() const { return 0; }

// The alarms of either start; the other recorded settings are not recorded
// for a virtual start.
#define SIGNALCORE_NOT_RECORDED(type, name) \
    type VirtualBareStatus::name() const { return type{}; }
// The same name serves as the overriding method and as the base getter passed to eitherSays, so it
// fits bool getters without arguments only.
#define SIGNALCORE_EITHER_START(name) \
    bool VirtualBareStatus::name() const { return eitherSays(&BareDeviceStatus::name); }
// The header declares these getters by expanding SIGNALCORE_STATUS_GETTERS, so each entry there
// needs exactly one definition here with the same return type. An entry added there without one
// here leaves a declared virtual function undefined. hasGainAuto is combined from both starts just
// as the alarms are.
SIGNALCORE_NOT_RECORDED(double, getVAB)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getContinousSurveyMarker)
SIGNALCORE_NOT_RECORDED(double, getVABMaxTx)
SIGNALCORE_NOT_RECORDED(std::uint32_t, getStackMin)
SIGNALCORE_NOT_RECORDED(std::uint32_t, getStackMax)
SIGNALCORE_NOT_RECORDED(double, getCrenErrorRho)
SIGNALCORE_NOT_RECORDED(double, getCrenErrorM)
SIGNALCORE_EITHER_START(hasEmergency)
SIGNALCORE_EITHER_START(hasOverCurrent)
SIGNALCORE_EITHER_START(hasOpenLine)
SIGNALCORE_EITHER_START(hasOverHeat)
SIGNALCORE_EITHER_START(hasLowBat)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getComputeFilter)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getVMNRequest)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getVABRequest)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTypeOfTxRegulation)
SIGNALCORE_EITHER_START(hasGainAuto)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTimeSet)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTimeMode)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTypeOfSwitch)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getStartSynchro)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTypeOfSequence)
SIGNALCORE_NOT_RECORDED(int, getQuadripoleMeasured)
SIGNALCORE_NOT_RECORDED(int, getNQuadripole)
SIGNALCORE_NOT_RECORDED(int, getNRemoteQuadripole)
SIGNALCORE_NOT_RECORDED(int, getNGapFiller)
SIGNALCORE_NOT_RECORDED(int, getNInjectionMin)
SIGNALCORE_NOT_RECORDED(int, getNSkippedQuadripole)
SIGNALCORE_NOT_RECORDED(int, getNSkippedElectrode)
SIGNALCORE_NOT_RECORDED(int, getFirstQuadripoleId)
SIGNALCORE_NOT_RECORDED(int, getLastQuadripoleId)
SIGNALCORE_NOT_RECORDED(int, getNElectrode)
SIGNALCORE_NOT_RECORDED(int, getFirstElectrodeId)
SIGNALCORE_NOT_RECORDED(int, getLastElectrodeId)
SIGNALCORE_NOT_RECORDED(int, getNInjection)
SIGNALCORE_NOT_RECORDED(double, getSpacing)
SIGNALCORE_EITHER_START(hasAlarm)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTypeOfRemote)
SIGNALCORE_NOT_RECORDED(bool, isShutdownRs)
SIGNALCORE_NOT_RECORDED(bool, isCom0Enabled)
SIGNALCORE_NOT_RECORDED(bool, isCom1Enabled)
SIGNALCORE_NOT_RECORDED(bool, isRS485Enabled)
SIGNALCORE_NOT_RECORDED(bool, isWifiEnabled)
SIGNALCORE_NOT_RECORDED(bool, isGpsEnabled)
SIGNALCORE_NOT_RECORDED(bool, isLastDataStored)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getScriptCmdIndex)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getWaitRsCheck)
SIGNALCORE_NOT_RECORDED(bool, isRsCheckStored)
SIGNALCORE_NOT_RECORDED(bool, isRsCheckSaved)
SIGNALCORE_NOT_RECORDED(bool, isTxInAsked)
SIGNALCORE_NOT_RECORDED(bool, isMonitoring)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getContinuousSurvey)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getContinuousSurveyGps)
SIGNALCORE_NOT_RECORDED(bool, hasExternalBat)
SIGNALCORE_NOT_RECORDED(bool, hasSwitchError)
SIGNALCORE_NOT_RECORDED(bool, isSwitchQuoshOn)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getCopyOrMoveOnUsb)
SIGNALCORE_NOT_RECORDED(bool, hasExternalTxBat)
SIGNALCORE_NOT_RECORDED(std::uint32_t, getNumberOfSamrel)
SIGNALCORE_NOT_RECORDED(std::uint8_t, getTypeOfSyncMultiSeq)
SIGNALCORE_NOT_RECORDED(int, getSwitchFirstElectrodeId)
SIGNALCORE_NOT_RECORDED(int, getSwitchLastElectrodeId)
SIGNALCORE_NOT_RECORDED(int, getTxVersion)
SIGNALCORE_NOT_RECORDED(int, getRxVersion)
#undef SIGNALCORE_EITHER_START
#undef SIGNALCORE_NOT_RECORDED

std::uint8_t VirtualBareStatus::statRegC() const { return 0; }
std::uint8_t VirtualBareStatus::statRegI() const { return 0; }
std::uint8_t VirtualBareStatus::statRegP() const { return 0; }
// Unknown until set; it is not derived from the two starts.
ElectrodeDisposition VirtualBareStatus::getElectrodeDisposition() const { return m_electrode_disposition; }
void VirtualBareStatus::setElectrodeDisposition(ElectrodeDisposition disposition) {
    m_electrode_disposition = disposition;
}
// Both starts must agree here, unlike hasTx, where one is enough.
bool VirtualBareStatus::isTxUsed() const { return m_first->isTxUsed() && m_second->isTxUsed(); }
