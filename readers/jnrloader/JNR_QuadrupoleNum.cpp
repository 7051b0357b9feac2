/*
 * Keeps two electrode numbers out of three words, placing them at indices 0 and 2 so that indices
 * follow A, B, M, N.
 */
#include "readers/jnrloader/JNR_QuadrupoleNum.h"

#include "readers/jnrloader/JnrCheckedArray.h"

JNR_QuadrupoleNum::JNR_QuadrupoleNum(std::span<const JnrWord, s_file_size> words)
    : m_elec_num{jnrLow(words[0]), 0, jnrLow(words[1]), 0}, m_spec(words[2]) {}

std::uint32_t JNR_QuadrupoleNum::get_elec_num(std::size_t k) const {
    return jnrCheckedAt(m_elec_num, k);
}
