/*
 * Derives stack counts, sample ranges, instants and curves from the data that a concrete result
 * supplies through its virtual getters. Sample lookups go through a checked index into the stack
 * list of one channel, and the time lookups pass the sample found to that channel's status. A
 * stack's stop comes from half the stacked period, not from the next stack's start. The curve
 * methods weight the two polarities by their stack counts, and the drift removal hands the V
 * samples and the stack starts to an extractor picked by name.
 */
#include "signalcore/model/InjectionResult.h"

#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/ResultArithmetic.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace result_arithmetic;

namespace {

using StackList = InjectionResult::StackList;

// Test the index rather than the phase: getNStack allows for listed stacks that carry the phase
// None themselves.
const std::pair<std::uint64_t, StackPhase> s_no_stack{std::numeric_limits<std::uint64_t>::max(),
                                                      StackPhase::None};

// The index of the last stack; 0 for an empty list, which the checked
// access then refuses.
std::uint64_t lastStack(const StackList& stacks) {
    return stacks.empty() ? 0 : stacks.size() - 1;
}

// The sample half a stack after a stack's start; stack starts come from
// stored results, so the sum is checked instead of wrapping.
std::uint64_t halfStackAfter(std::uint64_t start, const std::vector<double>& stackData) {
    std::uint64_t stop = 0;
    if (__builtin_add_overflow(start, stackData.size() >> 1, &stop))
        throw std::overflow_error("stack stop sample out of range");
    return stop;
}

const IPPartialResult& curvePart(const IPResult& polarity, bool ascending) {
    return ascending ? polarity.getAsc() : polarity.getDesc();
}

} // namespace

std::uint64_t InjectionResult::getNStack(StackPhase phase) const {
    const StackList& stacks = getStackSamplesV();
    return std::count_if(stacks.begin(), stacks.end(),
                         [phase](const auto& stack) { return stack.second == phase; });
}

std::uint64_t InjectionResult::getNStack() const {
    const StackList& stacks = getStackSamplesV();
    return std::count_if(stacks.begin(), stacks.end(),
                         [](const auto& stack) { return stack.second != StackPhase::None; });
}

// A phase that no stack has gets no key, so a reader must take a missing key as 0, as stackWeights
// does.
std::map<StackPhase, std::uint64_t> InjectionResult::getNStackPhase() const {
    std::map<StackPhase, std::uint64_t> counts;
    for (const auto& stack : getStackSamplesV())
        ++counts[stack.second];
    return counts;
}

std::uint64_t InjectionResult::getPeriodV() const {
    return getVStackData().size();
}

std::uint64_t InjectionResult::getVStartSample() const {
    return getVStartSample(0);
}

std::uint64_t InjectionResult::getVStartSample(std::uint64_t stack) const {
    return checkedAt(getStackSamplesV(), stack).first;
}

std::uint64_t InjectionResult::getVStackSample(std::uint64_t stack) const {
    return getVStartSample(stack);
}

std::uint64_t InjectionResult::getVStopSample() const {
    return getVStopSample(lastStack(getStackSamplesV()));
}

std::uint64_t InjectionResult::getVStopSample(std::uint64_t stack) const {
    return halfStackAfter(getVStartSample(stack), getVStackData());
}

std::uint64_t InjectionResult::getIStartSample() const {
    return getIStartSample(0);
}

std::uint64_t InjectionResult::getIStartSample(std::uint64_t stack) const {
    return checkedAt(getStackSamplesI(), stack).first;
}

std::uint64_t InjectionResult::getIStackSample(std::uint64_t stack) const {
    return getIStartSample(stack);
}

std::uint64_t InjectionResult::getIStopSample() const {
    return getIStopSample(lastStack(getStackSamplesI()));
}

std::uint64_t InjectionResult::getIStopSample(std::uint64_t stack) const {
    return halfStackAfter(getIStartSample(stack), getIStackData());
}

// The status is fetched before the stack list is read, so a missing channel is reported first even
// when the list is empty as well.
HighPrecisionTime InjectionResult::getVStartTime() const {
    return vStatus()->getTime(getVStartSample());
}

HighPrecisionTime InjectionResult::getVStartTime(std::uint64_t stack) const {
    return vStatus()->getTime(getVStartSample(stack));
}

HighPrecisionTime InjectionResult::getVStackTime(std::uint64_t stack) const {
    return getVStartTime(stack);
}

HighPrecisionTime InjectionResult::getVStopTime() const {
    return vStatus()->getTime(getVStopSample());
}

HighPrecisionTime InjectionResult::getVStopTime(std::uint64_t stack) const {
    return vStatus()->getTime(getVStopSample(stack));
}

HighPrecisionTime InjectionResult::getIStartTime() const {
    return iStatus()->getTime(getIStartSample());
}

HighPrecisionTime InjectionResult::getIStartTime(std::uint64_t stack) const {
    return iStatus()->getTime(getIStartSample(stack));
}

HighPrecisionTime InjectionResult::getIStackTime(std::uint64_t stack) const {
    return getIStartTime(stack);
}

HighPrecisionTime InjectionResult::getIStopTime() const {
    return iStatus()->getTime(getIStopSample());
}

HighPrecisionTime InjectionResult::getIStopTime(std::uint64_t stack) const {
    return iStatus()->getTime(getIStopSample(stack));
}

std::pair<std::uint64_t, StackPhase>
InjectionResult::getStackIndex(const HighPrecisionTime& time) const {
    const std::shared_ptr<BareDeviceStatus> status = vStatus();
    // Refused before the division, because a negative quotient has no meaning as an unsigned
    // sample number.
    if (time < status->getStartTime())
        return s_no_stack;
    const auto sample =
        static_cast<std::uint64_t>((time - status->getStartTime()) / status->getSampleTime());
    const StackList& stacks = getStackSamplesV();
    // Finds the first stack that starts after the sample; the one before it is the candidate. With
    // starts 100, 500 and 900, sample 500 finds index 2 and so belongs to stack 1. The search
    // relies on the starts being in increasing order.
    const auto next = std::upper_bound(
        stacks.begin(), stacks.end(), sample,
        [](std::uint64_t value, const auto& stack) { return value < stack.first; });
    // Also true for an empty list, so the subtraction below cannot wrap and getVStopSample is not
    // asked for a stack that does not exist.
    if (next == stacks.begin())
        return s_no_stack;
    const auto stack = static_cast<std::uint64_t>(next - stacks.begin()) - 1;
    // Only the last stack needs an end test, as the others run up to the next start, gaps
    // included. With a period of 800 the stack at 900 stops at 1300: sample 1299 is in it, 1300 is
    // not.
    if (next == stacks.end() && sample >= getVStopSample(stack))
        return s_no_stack;
    return {stack, stacks[stack].second};
}

std::vector<double> InjectionResult::getIpCurve(bool ascending) const {
    return combineValues(stackWeights(*this), curvePart(getPosResult(), ascending).getCurve(),
                         curvePart(getNegResult(), ascending).getCurve());
}

std::vector<double> InjectionResult::getIpCurveError(bool ascending) const {
    return combineErrors(stackWeights(*this), curvePart(getPosResult(), ascending).getCurveError(),
                         curvePart(getNegResult(), ascending).getCurveError());
}

std::vector<double> InjectionResult::getIpCurveRelativeError(bool ascending) const {
    const IPPartialResult& positive = curvePart(getPosResult(), ascending);
    const IPPartialResult& negative = curvePart(getNegResult(), ascending);
    return combineRelativeErrors(stackWeights(*this), positive.getCurve(), negative.getCurve(),
                                 positive.getCurveError(), negative.getCurveError());
}

std::vector<double> InjectionResult::getPS() const {
    const auto channel = std::dynamic_pointer_cast<IV_Channel>(getVChan());
    // A channel that is null or of another type ends here, before the extractor name is looked up,
    // so an unknown name throws only when there is an IV_Channel to work on.
    if (!channel)
        return {};
    const std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(getPSExtractor()));
    if (!extractor)
        throw std::runtime_error("unknown ps extractor");
    // The extractor gets just the start samples, in list order; the phases are left out and the
    // injection type is passed separately.
    std::vector<std::uint64_t> fronts;
    fronts.reserve(getStackSamplesV().size());
    for (const auto& stack : getStackSamplesV())
        fronts.push_back(stack.first);
    return extractor->execute(channel->getData(), getVStackData().size(),
                              vStatus()->getSampleTime(), fronts, getInjectionType());
}

std::shared_ptr<BareDeviceStatus> InjectionResult::vStatus() const {
    return requireStatus(getVChan(), "V");
}

std::shared_ptr<BareDeviceStatus> InjectionResult::iStatus() const {
    return requireStatus(getIChan(), "I");
}
