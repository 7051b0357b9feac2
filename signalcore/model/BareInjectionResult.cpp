/*
 * Merges the positive and the negative polarity of an injection into single values with errors,
 * computed afresh on each call from the virtual getters. The stack counts weight the two sides; Vp
 * and In of the negative side are negated before they are combined, chargeabilities are not.
 * Resistance leads on to resistivity and from there to the metal factor, and the V sample time
 * leads to the period and the injection time. The mutators act on both polarities or replace the
 * quadrupole, so later getters follow the new state.
 */
#include "signalcore/model/BareInjectionResult.h"

#include "journal/Journal.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/ResultArithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

using namespace result_arithmetic;

namespace {

constexpr std::uint64_t s_no_index = std::numeric_limits<std::uint64_t>::max();

const BareIPPartialResult& part(const BareIPResult& polarity, bool ascending) {
    return ascending ? polarity.getAsc() : polarity.getDesc();
}

// Neither electrode is at infinity; an empty slot is no electrode in place.
bool bothInPlace(const Quadrupole::ConstElectrodePtr& first,
                 const Quadrupole::ConstElectrodePtr& second) {
    // The null tests must stay in front of the calls they guard, as && stops at the first false
    // operand.
    return first && !first->isAtInfinity() && second && !second->isAtInfinity();
}

// "A1 B2 M3 N4", an empty slot as "-".
std::string quadrupoleName(const Quadrupole& quadrupole) {
    std::string name;
    // Only the first element spells out std::pair: it fixes the element type to which the other
    // three braced pairs convert.
    for (const auto& [letter, slot] : {std::pair{"A", ElectrodeName::A}, {"B", ElectrodeName::B},
                                       {"M", ElectrodeName::M}, {"N", ElectrodeName::N}}) {
        const Quadrupole::ConstElectrodePtr electrode = quadrupole.get(slot);
        // The letter stays for an empty slot, so a missing B gives "A1 B- M3 N4".
        name += (name.empty() ? "" : " ") + std::string(letter) +
                (electrode ? std::to_string(electrode->getNum()) : "-");
    }
    return name;
}

std::string deviceName(const BareDeviceStatus& status) {
    const std::shared_ptr<Device> device = status.getDevice();
    return device ? device->getName() : std::string();
}

// Null means either no channel or a channel without a start; callers cannot tell the two apart.
std::shared_ptr<BareDeviceStatus> statusOf(const std::shared_ptr<BareIV_Channel>& channel) {
    return channel ? channel->getBareDeviceStatus() : nullptr;
}

std::uint64_t numberOf(const std::shared_ptr<BareIV_Channel>& channel) {
    return channel ? channel->getChannel() : s_no_index;
}

} // namespace

double BareInjectionResult::getPolarizationVoltage() const {
    // The sign change lets the polarities add up instead of cancelling: 3 positive stacks at 10
    // and 1 negative stack at -6 give (30 + 6) / 4 = 9.
    return stackWeights(*this).mean(getPosResult().getPolarizationVoltage(),
                                    -getNegResult().getPolarizationVoltage());
}

double BareInjectionResult::getPolarizationVoltageError() const {
    // Negating a value leaves the size of its error unchanged, so the negative side's error goes
    // in as it stands.
    return stackWeights(*this).error(getPosResult().getPolarizationVoltageError(),
                                     getNegResult().getPolarizationVoltageError());
}

double BareInjectionResult::getPolarizationVoltageRelativeError() const {
    // Carries the sign of the voltage. There is no zero test here: a zero voltage gives an
    // infinity, or NaN if the error is zero too.
    return getPolarizationVoltageError() / getPolarizationVoltage();
}

double BareInjectionResult::getInjectedCurrent() const {
    return stackWeights(*this).mean(getPosResult().getInjectedCurrent(),
                                    -getNegResult().getInjectedCurrent());
}

double BareInjectionResult::getInjectedCurrentError() const {
    return stackWeights(*this).error(getPosResult().getInjectedCurrentError(),
                                     getNegResult().getInjectedCurrentError());
}

double BareInjectionResult::getInjectedCurrentRelativeError() const {
    return getInjectedCurrentError() / getInjectedCurrent();
}

double BareInjectionResult::getResistance() const {
    const BareIPResult& positive = getPosResult();
    const BareIPResult& negative = getNegResult();
    // Tests the plain difference, without stack counts: In+ = 2 and In- = -2 give 4 and go on,
    // while equal currents of the same sign give 0 and leave here.
    if (std::abs(positive.getInjectedCurrent() - negative.getInjectedCurrent()) < s_smallest_normal)
        return resistanceOfNoCurrent(positive.getPolarizationVoltage() -
                                     negative.getPolarizationVoltage());
    const StackWeights weights = stackWeights(*this);
    // A ratio of weighted sums, in which the total stack count would cancel. With 3 and 1 stacks,
    // Vp of 10 and -6 and In of 2 and -2, it is 36 / 8 = 4.5.
    return weights.sum(positive.getPolarizationVoltage(), -negative.getPolarizationVoltage()) /
           weights.sum(positive.getInjectedCurrent(), -negative.getInjectedCurrent());
}

double BareInjectionResult::getResistanceError() const {
    const BareIPResult& positive = getPosResult();
    const BareIPResult& negative = getNegResult();
    const StackWeights weights = stackWeights(*this);
    const double d = weights.sum(positive.getInjectedCurrent(), -negative.getInjectedCurrent());
    // Here the weighted denominator is tested, so a result without stacks gives an infinite error.
    if (std::abs(d) < s_smallest_normal)
        return s_infinity;
    const double n =
        weights.sum(positive.getPolarizationVoltage(), -negative.getPolarizationVoltage());
    const double sigmaN = weights.errorSum(positive.getPolarizationVoltageError(),
                                           negative.getPolarizationVoltageError());
    const double sigmaD =
        weights.errorSum(positive.getInjectedCurrentError(), negative.getInjectedCurrentError());
    // Adds the shares of numerator and denominator in quadrature, as for independent errors: n =
    // 36, d = 8, sigmaN = 0.8 and sigmaD = 0.16 give hypot(0.1, 0.09), about 0.135.
    return std::hypot(sigmaN / d, n * sigmaD / (d * d));
}

double BareInjectionResult::getResistanceRelativeError() const {
    const BareIPResult& positive = getPosResult();
    const BareIPResult& negative = getNegResult();
    const StackWeights weights = stackWeights(*this);
    const double n =
        weights.sum(positive.getPolarizationVoltage(), -negative.getPolarizationVoltage());
    const double d = weights.sum(positive.getInjectedCurrent(), -negative.getInjectedCurrent());
    // The squares are tested because they are the divisors below: 1e-160 is a normal double, but
    // its square underflows to zero.
    if (n * n < s_smallest_normal || d * d < s_smallest_normal)
        return s_infinity;
    const double sigmaN = weights.errorSum(positive.getPolarizationVoltageError(),
                                           negative.getPolarizationVoltageError());
    const double sigmaD =
        weights.errorSum(positive.getInjectedCurrentError(), negative.getInjectedCurrentError());
    return std::sqrt(sigmaD * sigmaD / (d * d) + sigmaN * sigmaN / (n * n));
}

// Takes the factor as a callable so that it is evaluated inside the try; a number worked out by
// the caller would throw before the fallback could apply. Exceptions not derived from
// std::exception still reach the caller.
template <class Factor> double BareInjectionResult::timesFactorOrOne(Factor factor) const {
    try {
        return getResistance() * factor(getQuadrupole());
    } catch (const std::exception& error) {
        // Nothing remembers an earlier failure, so each call logs again, including those made
        // through getMetalFactor.
        Journal::warning() << "geometric factor of the quadrupole "
                           << quadrupoleName(getQuadrupole()) << " cannot be computed ("
                           << error.what() << "): K = 1 is used" << std::endl;
        return getResistance();
    }
}

bool BareInjectionResult::hasGeometricFactor() const {
    try {
        // The value is dropped, as only the throw matters, and nothing is logged. The answer holds
        // for factorK, not for the raw factor used by getResistivityRaw.
        getQuadrupole().factorK();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double BareInjectionResult::getResistivity() const {
    return timesFactorOrOne([](const Quadrupole& quadrupole) { return quadrupole.factorK(); });
}

double BareInjectionResult::getResistivityError() const {
    return getResistanceError();
}

double BareInjectionResult::getResistivityRaw(bool fullSpace) const {
    return timesFactorOrOne(
        [fullSpace](const Quadrupole& quadrupole) { return quadrupole.factorKRaw(fullSpace); });
}

double BareInjectionResult::getIp(bool ascending) const {
    // Both chargeabilities keep their own sign: with equal stacks, 5 and 5 average to 5, whereas
    // negating one as for Vp would cancel them.
    return stackWeights(*this).mean(part(getPosResult(), ascending).getIp(),
                                    part(getNegResult(), ascending).getIp());
}

double BareInjectionResult::getIpError(bool ascending) const {
    return stackWeights(*this).error(part(getPosResult(), ascending).getIpError(),
                                     part(getNegResult(), ascending).getIpError());
}

double BareInjectionResult::getIpRelativeError(bool ascending) const {
    const BareIPPartialResult& positive = part(getPosResult(), ascending);
    const BareIPPartialResult& negative = part(getNegResult(), ascending);
    const StackWeights weights = stackWeights(*this);
    const double sum = weights.sum(positive.getIp(), negative.getIp());
    // The bound applies to the weighted sum, not to the mean, so the stack counts scale what is
    // compared. Past it, the division keeps the sign of the sum.
    if (std::abs(sum) < s_epsilon)
        return s_infinity;
    return weights.errorSum(positive.getIpError(), negative.getIpError()) / sum;
}

double BareInjectionResult::getAssymetry() const {
    const double positive = getPosResult().getResistance();
    const double negative = getNegResult().getResistance();
    const double sum = positive + negative;
    // Returns the tiny sum itself rather than dividing by it, both for two zero resistances and
    // for R+ = -R-. Otherwise 5 and 3 give 2 / 8 = 0.25; an infinite resistance on either side
    // gives NaN.
    if (std::abs(sum) < s_smallest_normal)
        return sum;
    return (positive - negative) / sum;
}

double BareInjectionResult::getAssymetryError() const {
    const double positive = getPosResult().getResistance();
    const double negative = getNegResult().getResistance();
    const double sum = positive + negative;
    if (std::abs(sum) < s_smallest_normal)
        return s_infinity;
    // Each error is multiplied by the other polarity's resistance, as the partial derivatives are
    // 2 R- / sum² and -2 R+ / sum². For 5 ± 0.1 and 3 ± 0.1 the result is 0.583 x 2 / 64, about
    // 0.018.
    const double spread = std::hypot(getPosResult().getResistanceError() * negative,
                                     getNegResult().getResistanceError() * positive);
    return spread * 2.0 / (sum * sum);
}

double BareInjectionResult::getAssymetryRelativeError() const {
    const double positive = getPosResult().getResistance();
    const double negative = getNegResult().getResistance();
    // Equals (R+ - R-)(R+ + R-), which is what remains after dividing the absolute error by the
    // asymmetry. For 5 and 3 it is 16; equal resistances give 0 and so an infinite error. The
    // result is negative when R- is the larger in size.
    const double q = positive * positive - negative * negative;
    if (std::abs(q) < s_smallest_normal)
        return s_infinity;
    const double spread = std::hypot(getPosResult().getResistanceError() * negative,
                                     getNegResult().getResistanceError() * positive);
    return spread * 2.0 / q;
}

double BareInjectionResult::getMetalFactor(double scale) const {
    const double resistivity = getResistivity();
    // Catches an exact zero only. Otherwise a chargeability of 5, a scale of 1 and a resistivity
    // of 100 give 50; a NaN resistivity carries through as NaN.
    if (resistivity == 0.0)
        return 0.0;
    return getIp(false) * 1000.0 * scale / resistivity;
}

double BareInjectionResult::getRsCheck() const {
    return requireVChan()->getRsCheck();
}

std::vector<double> BareInjectionResult::getMIp(bool ascending) const {
    // As in getIp, the negative polarity's values go in without a sign change.
    return combineValues(stackWeights(*this), part(getPosResult(), ascending).getMIp(),
                         part(getNegResult(), ascending).getMIp());
}

std::vector<double> BareInjectionResult::getMIpError(bool ascending) const {
    return combineErrors(stackWeights(*this), part(getPosResult(), ascending).getMIpError(),
                         part(getNegResult(), ascending).getMIpError());
}

std::vector<double> BareInjectionResult::getMIpRelativeError(bool ascending) const {
    const BareIPPartialResult& positive = part(getPosResult(), ascending);
    const BareIPPartialResult& negative = part(getNegResult(), ascending);
    return combineRelativeErrors(stackWeights(*this), positive.getMIp(), negative.getMIp(),
                                 positive.getMIpError(), negative.getMIpError());
}

HighPrecisionTime BareInjectionResult::getPeriod() const {
    const std::shared_ptr<BareDeviceStatus> status = requireStatus(getVChan(), "V");
    return status->getSampleTime() * static_cast<std::int64_t>(getPeriodV());
}

HighPrecisionTime BareInjectionResult::getInjectionTime() const {
    return InjectionData::calcInjectionTime(getPeriod(), getInjectionType());
}

std::shared_ptr<BareDeviceStatus> BareInjectionResult::getVDevice() const {
    return statusOf(getVChan());
}

std::shared_ptr<BareDeviceStatus> BareInjectionResult::getIDevice() const {
    return statusOf(getIChan());
}

bool BareInjectionResult::isABdipole() const {
    const Quadrupole& quadrupole = getQuadrupole();
    return bothInPlace(quadrupole.getA(), quadrupole.getB());
}

bool BareInjectionResult::isMNdipole() const {
    const Quadrupole& quadrupole = getQuadrupole();
    return bothInPlace(quadrupole.getM(), quadrupole.getN());
}

std::string BareInjectionResult::generateName(const std::string& vDevice, std::uint64_t vStart,
                                              std::uint64_t vChannel, const std::string& iDevice,
                                              std::uint64_t iStart, std::uint64_t iChannel) {
    std::string name;
    if (!iDevice.empty() && iStart != s_no_index)
        name = iDevice + '_' + std::to_string(iStart) + '_' + std::to_string(iChannel) + '-';
    return name + vDevice + '_' + std::to_string(vStart) + '_' + std::to_string(vChannel);
}

std::string BareInjectionResult::generateName(const std::shared_ptr<BareDeviceStatus>& vStatus,
                                              std::uint64_t vChannel,
                                              const std::shared_ptr<BareDeviceStatus>& iStatus,
                                              std::uint64_t iChannel) {
    if (!vStatus)
        return {};
    const std::string vName = deviceName(*vStatus);
    if (!iStatus)
        return generateName(vName, vStatus->getStart(), vChannel, {}, s_no_index, iChannel);
    return generateName(vName, vStatus->getStart(), vChannel, deviceName(*iStatus),
                        iStatus->getStart(), iChannel);
}

std::string BareInjectionResult::getName() const {
    // Each channel is fetched once, so that the start and the number in the name belong to the
    // same channel.
    const std::shared_ptr<BareIV_Channel> vChannel = getVChan();
    const std::shared_ptr<BareIV_Channel> iChannel = getIChan();
    return generateName(statusOf(vChannel), numberOf(vChannel), statusOf(iChannel),
                        numberOf(iChannel));
}

void BareInjectionResult::reversePolarity() {
    // Both sides must change together, because the combined values count on the two having
    // opposite signs.
    getPosResult().reversePolarity();
    getNegResult().reversePolarity();
}

void BareInjectionResult::setInjectionCurrent(double current) {
    getPosResult().setInjectionCurrent(current);
    // The opposite sign matches the negation in getInjectedCurrent: a current of 2 is stored as 2
    // and -2 and averages back to 2. The same sign on both would send getResistance into its
    // no-current branch.
    getNegResult().setInjectionCurrent(-current);
}

void BareInjectionResult::useIPos(bool useIPosition) {
    // Fetched first, so that a missing V channel throws before the quadrupole is touched.
    const std::shared_ptr<BareIV_Channel> vChannel = requireVChan();
    const std::shared_ptr<BareIV_Channel> iChannel = getIChan();
    if (useIPosition && iChannel)
        getQuadrupole() = Quadrupole(iChannel->getQuadrupole(), vChannel->getQuadrupole());
    else
        getQuadrupole() = vChannel->getQuadrupole();
    updateUseIPos(useIPosition);
}

std::shared_ptr<BareIV_Channel> BareInjectionResult::requireVChan() const {
    std::shared_ptr<BareIV_Channel> channel = getVChan();
    // Throwing here lets callers dereference the returned pointer without a test of their own.
    if (!channel)
        throw std::logic_error("result has no V channel");
    return channel;
}

std::shared_ptr<BareDeviceStatus>
BareInjectionResult::requireStatus(const std::shared_ptr<BareIV_Channel>& channel,
                                   const char* side) {
    std::shared_ptr<BareDeviceStatus> status = statusOf(channel);
    // Also reached when the channel exists but has no start. With side "V" the text equals that of
    // requireVChan.
    if (!status)
        throw std::logic_error(std::string("result has no ") + side + " channel");
    return status;
}
