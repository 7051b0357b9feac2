#pragma once

#include "readers/jnrloader/JNR_QuadSpec.h"
#include "readers/jnrloader/JnrWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// A quadrupole given by electrode numbers: A in the low half of word 0 and
// M in the low half of word 1 (B and N are not stored and read 0), then its
// flags (word 2).
class JNR_QuadrupoleNum {
public:
    static constexpr std::size_t s_file_size = 3;
    static constexpr std::size_t s_n_electrodes = 4;

    JNR_QuadrupoleNum() = default;
    explicit JNR_QuadrupoleNum(std::span<const JnrWord, s_file_size> words);

    // std::out_of_range "invalid array<T, N> subscript" from 4 on.
    std::uint32_t get_elec_num(std::size_t k) const;
    const JNR_QuadSpec& get_spec() const { return m_spec; }

private:
    std::array<std::uint32_t, s_n_electrodes> m_elec_num{};
    JNR_QuadSpec m_spec;
};
