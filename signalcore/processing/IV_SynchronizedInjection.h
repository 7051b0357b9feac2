#pragma once

#include <cstdint>

// One V channel synchronised with the I channel of its injection, or a V
// channel alone.
class IV_SynchronizedInjection {
public:
    // Progress texts of the stack processing, given once when the library
    // loads.
    static const std::uint64_t s_prossessing_stacks_text_id;
    static const std::uint64_t s_extracting_ps_text_id;
    static const std::uint64_t s_fitting_colecole_text_id;
};
