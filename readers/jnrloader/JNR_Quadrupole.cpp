/*
 * Splits 21 words into four five-word positions and the flags word behind them.
 */
#include "readers/jnrloader/JNR_Quadrupole.h"

#include "readers/jnrloader/JnrCheckedArray.h"

JNR_Quadrupole::JNR_Quadrupole(std::span<const JnrWord, s_file_size> words)
    : m_spec(words[s_n_electrodes * JNR_Geo::s_file_size]) {
    // For k = 2 this takes words 10 to 14.
    for (std::size_t k = 0; k < s_n_electrodes; ++k)
        m_geos[k] = JNR_Geo(words.subspan(k * JNR_Geo::s_file_size).first<JNR_Geo::s_file_size>());
}

const JNR_Geo& JNR_Quadrupole::get_geo(std::size_t k) const {
    return jnrCheckedAt(m_geos, k);
}
