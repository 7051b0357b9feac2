/*
 * Joins two V channels that share a potential electrode into one dipole between their outer
 * electrodes. A table of four junctions is searched for the first pair of electrodes that
 * coincide, and its entry gives the outer electrodes and both voltage signs. The constructor and
 * canFormVirtualChannel use the same search, so they agree on which dipoles can be joined. Signs,
 * electrodes and channel number are worked out once at construction, while the usage flags are
 * asked of the two channels at each call.
 */
#include "signalcore/model/VirtualBareChannel.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "signalcore/model/SignalTools.h"

namespace {

// How two dipoles join: which electrode of each is the shared one, and the
// signs of their voltages in the joined dipole.
struct Junction {
    ElectrodeName firstShared;
    ElectrodeName secondShared;
    // True adds the voltage, false subtracts it. With voltages taken as M minus N, let M1 = M2 =
    // 5, N1 = 3 and N2 = 1: V1 is 2, V2 is 4, and -V1 + V2 = 2 equals N1 - N2.
    bool firstSign;
    bool secondSign;
};

// Tried in this order; the first pair of electrodes that coincide decides.
constexpr std::array<Junction, 4> s_junctions{{
    {ElectrodeName::M, ElectrodeName::M, false, true},   // -V1 + V2, from N1 to N2
    {ElectrodeName::M, ElectrodeName::N, false, false},  // -V1 - V2, from N1 to M2
    {ElectrodeName::N, ElectrodeName::M, true, true},    //  V1 + V2, from M1 to N2
    {ElectrodeName::N, ElectrodeName::N, true, false},   //  V1 - V2, from M1 to M2
}};

// Meant for M and N only; a name other than M yields M.
ElectrodeName otherPotentialElectrode(ElectrodeName name) {
    return name == ElectrodeName::M ? ElectrodeName::N : ElectrodeName::M;
}

// Electrodes are compared by location, not by object, so separately loaded copies of one electrode
// still match. An absent electrode matches nothing.
bool coincide(const Quadrupole& first, ElectrodeName firstName, const Quadrupole& second, ElectrodeName secondName) {
    const auto a = first.get(firstName);
    const auto b = second.get(secondName);
    return a && b &&
           a->getLocation().isNear(b->getLocation(), VirtualBareChannel::s_shared_electrode_tolerance);
}

// Dipoles sharing both electrodes fit two entries: M-M wins if they run the same way, M-N if they
// run in opposite directions.
std::optional<Junction> findJunction(const Quadrupole& first, const Quadrupole& second) {
    for (const Junction& junction : s_junctions) {
        if (coincide(first, junction.firstShared, second, junction.secondShared))
            return junction;
    }
    return std::nullopt;
}

}  // namespace

VirtualBareChannel::VirtualBareChannel(std::shared_ptr<BareIV_Channel> first, std::shared_ptr<BareIV_Channel> second,
                                       std::shared_ptr<VirtualBareStatus> status)
    : m_first(std::move(first)),
      m_second(std::move(second)),
      m_status(std::move(status)),
      m_channel(0 - cantorPairing(m_first->getChannel(), m_second->getChannel())) {
    // The order counts: each channel must belong to the start in the same position of the status.
    if (m_first->getBareDeviceStatus().get() != m_status->getFirstStatus().get() ||
        m_second->getBareDeviceStatus().get() != m_status->getSecondStatus().get())
        throw std::runtime_error("bogus bare status in virtual bare channel");
    if (m_first->getIsV() != m_second->getIsV())
        throw std::runtime_error("bogus bare channel in virtual bare channel");
    // Both types are equal by now, so testing the first channel covers the second.
    if (!m_first->getIsV())
        throw std::runtime_error("not implemented I in virtual bare channel");
    Quadrupole& firstQuadrupole = m_first->getQuadrupole();
    Quadrupole& secondQuadrupole = m_second->getQuadrupole();
    const std::optional<Junction> junction = findJunction(firstQuadrupole, secondQuadrupole);
    if (!junction)
        throw std::runtime_error("bogus quadrupole in virtual bare channel");
    m_signs = {junction->firstSign, junction->secondSign};
    // The first channel's outer electrode becomes M and the second's becomes N, the direction the
    // signs assume. For an M-N junction that is N1 as M and M2 as N.
    m_quadrupole = Quadrupole(firstQuadrupole.getA(), firstQuadrupole.getB(),
                              firstQuadrupole.get(otherPotentialElectrode(junction->firstShared)),
                              secondQuadrupole.get(otherPotentialElectrode(junction->secondShared)));
}

// Both pointers must be non-null. The starts of the channels are not compared here, so the
// constructor can still refuse an accepted pair over its status.
bool VirtualBareChannel::canFormVirtualChannel(const std::shared_ptr<BareIV_Channel>& first,
                                               const std::shared_ptr<BareIV_Channel>& second) {
    if (!first->getIsV() || !second->getIsV())
        return false;
    const BareIV_Channel& firstChannel = *first;
    const BareIV_Channel& secondChannel = *second;
    return findJunction(firstChannel.getQuadrupole(), secondChannel.getQuadrupole()).has_value();
}

std::uint64_t VirtualBareChannel::getChannel() const { return m_channel; }
double VirtualBareChannel::getRsCheck() const { return 0.0; }
double VirtualBareChannel::getMaxRxV() const { return 0.0; }
std::uint8_t VirtualBareChannel::getGainIndex() const { return 0; }
bool VirtualBareChannel::isABused() const { return m_first->isABused() || m_second->isABused(); }
bool VirtualBareChannel::isMNused() const { return m_first->isMNused() || m_second->isMNused(); }
double VirtualBareChannel::getGain() const { return 0.0; }
double VirtualBareChannel::getOffset() const { return 0.0; }
bool VirtualBareChannel::isGapFiller() const { return m_first->isGapFiller() || m_second->isGapFiller(); }
std::shared_ptr<BareDeviceStatus> VirtualBareChannel::getBareDeviceStatus() const { return m_status; }
const Quadrupole& VirtualBareChannel::getQuadrupole() const { return m_quadrupole; }
Quadrupole& VirtualBareChannel::getQuadrupole() { return m_quadrupole; }
bool VirtualBareChannel::getIsV() const { return m_first->getIsV(); }
