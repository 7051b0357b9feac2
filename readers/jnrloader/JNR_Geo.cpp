/*
 * Turns five consecutive words into one position, keeping the geoSpec word packed.
 */
#include "readers/jnrloader/JNR_Geo.h"

JNR_Geo::JNR_Geo(std::span<const JnrWord, s_file_size> words)
    : m_x(jnrDouble(words[0])), m_y(jnrDouble(words[1])), m_z(jnrDouble(words[2])),
      m_depth(jnrDouble(words[3])), m_spec(words[4]) {}
