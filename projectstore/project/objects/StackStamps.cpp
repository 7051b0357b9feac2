#include "projectstore/project/objects/StackStamps.h"

#include <stdexcept>

std::vector<Project_stack_sample_t> pairedStackStamps(const StackStarts& v, const StackStarts& i,
                                                      bool hasIChannel) {
    // Checked first, so that i[k] stays in range below.
    if (hasIChannel && v.size() != i.size())
        throw std::logic_error("need to have same number of stacks for I and V");
    std::vector<Project_stack_sample_t> stamps;
    stamps.reserve(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (hasIChannel && v[k].second != i[k].second)
            throw std::logic_error("need to have same phase for I and V");
        stamps.push_back({v[k].first, hasIChannel ? i[k].first : 0, v[k].second});
    }
    return stamps;
}
