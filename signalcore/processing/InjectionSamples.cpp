/*
 * Derives sample counts and period data from an injection, throwing where there is nothing usable.
 */
#include "signalcore/processing/InjectionSamples.h"

#include <stdexcept>

std::uint64_t onTimeSamples(std::uint64_t periodSamples, InjectionType type) {
    switch (type) {
    case InjectionType::RhoOnly:
        // The shift drops any remainder: 1001 samples give 500 here and 250 for RhoAndIP.
        return periodSamples >> 1;
    case InjectionType::RhoAndIP:
        return periodSamples >> 2;
    default:
        throw std::runtime_error("cannot process unknown injection type");
    }
}

const InjectionPeriodData& periodDataOf(const InjectionData& injection) {
    const InjectionPeriodData* data = injection.getPeriodData().get();
    if (!data)
        throw std::runtime_error("injection has no period data");
    return *data;
}
