/*
 * Unpacks the kept word into a GeoSpec anew on each call.
 */
#include "readers/jnrloader/JNR_GeoSpec.h"

GeoSpec JNR_GeoSpec::get_spec() const {
    const bool unusedNode = jnrBit(m_word, 0);
    const auto type = static_cast<GeoSpec::CoordType>(jnrBits(m_word, 1, 3));
    // The stored bit marks south, so word 0 reads as north.
    const bool north = !jnrBit(m_word, 7);
    const auto zone = static_cast<unsigned short>(jnrBits(m_word, 16, 16));
    const auto electrode = static_cast<unsigned>(jnrBits(m_word, 32, 16));
    return GeoSpec(unusedNode, electrode, type, north, zone);
}
