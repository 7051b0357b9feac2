#pragma once

#include "readers/jnrloader/JNR_MeasureConfig.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The measurement configuration extended by the unit's sequence: 34 words,
// the first 18 the configuration itself, then the sequence's directory and
// file names and its quadrupole and electrode counts. Where the skipped
// electrodes and the injection count are stored depends on the firmware.
class JNR_SequenceHeader : public JNR_MeasureConfig {
public:
    static constexpr std::size_t s_total_file_size = 34;
    static constexpr std::size_t s_specific_file_size = 16;
    static constexpr std::size_t s_seq_directory_name_size = 16;
    static constexpr std::size_t s_seq_file_name_size = 32;

    JNR_SequenceHeader() = default;
    // Decodes the 34 words from words[start] for the firmware version.
    // Throws std::runtime_error "not enough data to build a MeasureConfig"
    // when they do not fit in `words`.
    JNR_SequenceHeader(std::span<const JnrWord> words, std::size_t start, std::uint32_t firmware);

    // All the characters of the names, as stored.
    std::string getSeqDirectory() const;
    std::string getSeqFile() const;

    int getQuadripoleMeasured() const override { return m_quadripole_measured; }
    int getNQuadripole() const override { return m_n_quadripole; }
    int getNRemoteQuadripole() const override { return m_n_remote_quadripole; }
    int getNGapFiller() const override { return m_n_gap_filler; }
    int getNInjectionMin() const override { return m_n_injection_min; }
    int getNSkippedQuadripole() const override { return m_n_skipped_quadripole; }
    int getNSkippedElectrode() const override { return m_n_skipped_electrode; }
    int getFirstQuadripoleId() const override { return m_first_quadripole_id; }
    int getLastQuadripoleId() const override { return m_last_quadripole_id; }
    int getNElectrode() const override { return m_n_electrode; }
    int getFirstElectrodeId() const override { return m_first_electrode_id; }
    int getLastElectrodeId() const override { return m_last_electrode_id; }
    int getNInjection() const override { return m_n_injection; }
    double getSpacing() const override { return m_spacing; }

private:
    void decodeSequence(std::span<const JnrWord, s_specific_file_size> words,
                        std::uint32_t firmware);

    std::array<char, s_seq_directory_name_size> m_seq_directory{};
    std::array<char, s_seq_file_name_size> m_seq_file{};
    std::int32_t m_quadripole_measured = 0;
    std::int32_t m_n_quadripole = 0;
    std::int32_t m_n_remote_quadripole = 0;
    std::int32_t m_first_quadripole_id = 0;
    std::int32_t m_last_quadripole_id = 0;
    std::uint16_t m_n_electrode = 0;
    std::int16_t m_first_electrode_id = 0;
    std::int16_t m_last_electrode_id = 0;
    std::uint16_t m_n_skipped_electrode = 0;
    std::int32_t m_n_gap_filler = 0;
    std::int32_t m_n_injection_min = 0;
    std::int32_t m_n_skipped_quadripole = 0;
    std::int32_t m_n_injection = 0;
    float m_spacing = 0.0f;
};
