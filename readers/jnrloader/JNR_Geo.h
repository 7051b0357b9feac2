#pragma once

#include "readers/jnrloader/JNR_GeoSpec.h"
#include "readers/jnrloader/JnrWords.h"

#include <cstddef>
#include <span>

// One electrode position: x, y, z and depth as the bit patterns of doubles
// (words 0-3), then its geoSpec (word 4).
class JNR_Geo {
public:
    static constexpr std::size_t s_file_size = 5;

    JNR_Geo() = default;
    explicit JNR_Geo(std::span<const JnrWord, s_file_size> words);

    double get_x() const { return m_x; }
    double get_y() const { return m_y; }
    double get_z() const { return m_z; }
    double get_depth() const { return m_depth; }
    GeoSpec get_spec() const { return m_spec.get_spec(); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_depth = 0.0;
    JNR_GeoSpec m_spec;
};
