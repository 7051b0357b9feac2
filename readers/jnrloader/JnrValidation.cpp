/*
 * Walks the starts in file order and looks for the first one that does not fit the unit or its
 * capacity. Whether that start has a footer decides between rejecting the file and cutting the
 * list.
 */
#include "readers/jnrloader/JnrValidation.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

constexpr std::uint32_t s_type2_recorder = 2;

bool sameUnit(const JNR_FileHeader& header, const JNR_FileHeader& reference) {
    return header.get_serial() == reference.get_serial() &&
           header.get_user_serial() == reference.get_user_serial();
}

bool exceedsChannelCapacity(const JNR_FileHeader& header) {
    return header.get_max_channel() < header.get_measure_config().get_n_channel();
}

// Compared as doubles: the capacity of a fine sample period may pass what
// an integer holds.
bool exceedsSampleCapacity(const JNR_Start& start) {
    const JNR_FileHeader& header = start.get_header();
    // The extra second leaves room at the end: a recording time of 9 at a 0.5 s period allows 10 /
    // 0.5 = 20 records, and a 21st is a fault.
    const double capacity = std::floor(static_cast<double>(header.get_recording_time() + 1) /
                                       header.get_sampling().toSeconds());
    return static_cast<double>(start.get_data().size()) > capacity;
}

// The reason why a start cannot stay, or null.
const char* startFault(const JNR_Start& start, const JNR_FileHeader& reference) {
    const JNR_FileHeader& header = start.get_header();
    if (!sameUnit(header, reference))
        return "corrupted file : contains data from different devices";
    // Other recorder types are checked for their unit alone.
    if (header.get_OM_type() != s_type2_recorder)
        return nullptr;
    if (exceedsChannelCapacity(header))
        return "corrupted file : contain more channels than its capacity";
    if (exceedsSampleCapacity(start))
        return "corrupted file : contain more samples than its capacity";
    return nullptr;
}

} // namespace

void validateJnrStarts(std::vector<JNR_Start>& starts) {
    for (std::size_t s = 0; s < starts.size(); ++s) {
        // The first start is its own reference, so it can fail only the capacity checks.
        const char* fault = startFault(starts[s], starts.front().get_header());
        if (fault == nullptr)
            continue;
        if (starts[s].has_footer())
            throw std::logic_error(fault);
        // The starts before s stay; the later ones go without being checked, even if they have a
        // footer.
        starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(s), starts.end());
        return;
    }
}
