#pragma once

#include "electrodegeometry/GeoSpec.h"
#include "readers/jnrloader/JnrWords.h"

#include <cstddef>

// How the coordinates of one JNR position are to be read, packed in one
// word: bit 0 the unused-node flag, bits 1-3 the coordinate type, bit 7 set
// in the southern hemisphere, bits 16-31 the UTM zone and bits 32-47 the
// electrode index.
class JNR_GeoSpec {
public:
    static constexpr std::size_t s_file_size = 1;

    // The geoSpec of word 0.
    JNR_GeoSpec() = default;
    explicit JNR_GeoSpec(JnrWord word) : m_word(word) {}

    GeoSpec get_spec() const;

private:
    JnrWord m_word = 0;
};
