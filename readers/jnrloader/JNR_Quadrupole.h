#pragma once

#include "readers/jnrloader/JNR_Geo.h"
#include "readers/jnrloader/JNR_QuadSpec.h"

#include <array>
#include <cstddef>
#include <span>

// One quadrupole: the positions of A, B, M and N (in ElectrodeName order,
// five words each), then its flags (word 20).
class JNR_Quadrupole {
public:
    static constexpr std::size_t s_file_size = 21;
    static constexpr std::size_t s_n_electrodes = 4;

    JNR_Quadrupole() = default;
    explicit JNR_Quadrupole(std::span<const JnrWord, s_file_size> words);

    // std::out_of_range "invalid array<T, N> subscript" from 4 on.
    const JNR_Geo& get_geo(std::size_t k) const;
    const JNR_QuadSpec& get_spec() const { return m_spec; }

private:
    std::array<JNR_Geo, s_n_electrodes> m_geos{};
    JNR_QuadSpec m_spec;
};
