#pragma once

#include "readers/jnrloader/JnrWords.h"

#include <cstddef>

// The flags of one quadrupole, packed in one word: bit 0 gap filler, bit 1
// A and B used, bit 2 M and N used.
class JNR_QuadSpec {
public:
    static constexpr std::size_t s_file_size = 1;

    JNR_QuadSpec() = default;
    explicit JNR_QuadSpec(JnrWord word) : m_word(word) {}

    bool get_gap_filler() const { return jnrBit(m_word, 0); }
    bool isABused() const { return jnrBit(m_word, 1); }
    bool isMNused() const { return jnrBit(m_word, 2); }

private:
    JnrWord m_word = 0;
};
