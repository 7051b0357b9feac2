/*
 * Maintains the document's ordered set of rejected stacks, which grows by one index or by a run
 * and can be refilled from the loaded result.
 */
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"

void COmbrel2Doc::addRejectedStack(std::uint64_t index) {
    rejectedStacks.insert(index);
}

void COmbrel2Doc::addRejectedStackRange(std::uint64_t index) {
    if (rejectedStacks.empty()) {
        rejectedStacks.insert(index);
        return;
    }
    const std::uint64_t smallest = *rejectedStacks.begin();
    const std::uint64_t largest = *rejectedStacks.rbegin();
    if (index < smallest) {
        for (std::uint64_t stack = index; stack < smallest; ++stack) {
            rejectedStacks.insert(stack);
        }
    } else if (index > largest) {
        // Counting down from the index cannot overflow, even at the largest 64-bit value: {5, 6}
        // with 9 inserts 9, 8 and 7.
        for (std::uint64_t stack = index; stack > largest; --stack) {
            rejectedStacks.insert(stack);
        }
    }
}

void COmbrel2Doc::resetRejectedStacks(bool fromResult) {
    rejectedStacks.clear();
    if (!fromResult || !injectionResult) {
        return;
    }
    const InjectionResult::StackList& stacks = injectionResult->getStackSamplesV();
    for (std::uint64_t position = 0; position < stacks.size(); ++position) {
        // Stacks without a phase count as rejected, by their position in the list.
        if (stacks[position].second == StackPhase::None) {
            rejectedStacks.insert(position);
        }
    }
}
