#pragma once

#include "readers/jnrloader/JNR_GeoSpec.h"
#include "readers/jnrloader/JnrWords.h"

#include <cstddef>
#include <span>

// The grid of the survey: its origin x, y, z and orientation as doubles
// (words 0-3), the origin's geoSpec (word 4), then the local x and y offsets
// as doubles (words 5-6).
class JNR_GridGeo {
public:
    static constexpr std::size_t s_file_size = 7;

    JNR_GridGeo() = default;
    explicit JNR_GridGeo(std::span<const JnrWord, s_file_size> words);

    double get_x() const { return m_x; }
    double get_y() const { return m_y; }
    double get_z() const { return m_z; }
    double get_orientation() const { return m_orientation; }
    GeoSpec get_spec() const { return m_spec.get_spec(); }
    double get_local_x() const { return m_local_x; }
    double get_local_y() const { return m_local_y; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_orientation = 0.0;
    JNR_GeoSpec m_spec;
    double m_local_x = 0.0;
    double m_local_y = 0.0;
};
