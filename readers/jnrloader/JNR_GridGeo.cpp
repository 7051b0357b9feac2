/*
 * Decodes the seven words of the survey grid, whose packed geoSpec sits between the two groups of
 * doubles.
 */
#include "readers/jnrloader/JNR_GridGeo.h"

JNR_GridGeo::JNR_GridGeo(std::span<const JnrWord, s_file_size> words)
    : m_x(jnrDouble(words[0])), m_y(jnrDouble(words[1])), m_z(jnrDouble(words[2])),
      m_orientation(jnrDouble(words[3])), m_spec(words[4]), m_local_x(jnrDouble(words[5])),
      m_local_y(jnrDouble(words[6])) {}
