#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "readers/jnrloader/JNR_GridGeo.h"
#include "readers/jnrloader/JNR_MeasureConfig.h"
#include "readers/jnrloader/JNR_Quadrupole.h"
#include "readers/jnrloader/JNR_SequenceHeader.h"
#include "readers/jnrloader/JNR_TxStatus.h"
#include "readers/jnrloader/JnrStatusWord.h"
#include "readers/jnrloader/JnrType2Settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <variant>

// The start-header block of a JNR start, also the layout of its footer. A
// version word below 0x10000002 opens a short block (4092 bytes after the
// tag) with the plain 18-word configuration; from it on the block is long
// (6140 bytes) with the 34-word sequence header, per-channel gains and
// offsets, the status word, the transmitter firmware and the precise
// counter. The low 24 bits of the version word are the unit's firmware.
class JNR_FileHeader {
public:
    static constexpr std::uint32_t s_long_header_version = 0x10000002;
    static constexpr std::size_t s_short_size = 4092;
    static constexpr std::size_t s_long_size = 6140;
    static constexpr std::size_t s_n_channel = 20;
    static constexpr std::size_t s_n_quadrupole = 20;
    static constexpr double s_wide_range_full_scale = 15'000'000.0;
    static constexpr double s_narrow_range_full_scale = 6'000'000.0;

    using FullScales = std::array<double, s_n_channel>;

    // Reads a block from the stream's position (right after its tag) and
    // leaves the stream at the end of the block. Throws std::runtime_error
    // "error reading file" when a field cannot be read whole, and
    // std::logic_error "corrupted file : configuration of more than 20
    // channels" when the configuration announces more channels than a
    // data record holds.
    explicit JNR_FileHeader(std::istream& in);

    std::uint32_t get_version() const { return m_version; }
    std::uint32_t get_firmware() const;
    bool is_long() const { return m_version >= s_long_header_version; }
    std::uint32_t get_OM_type() const { return m_OM_type; }
    std::uint32_t get_date_time() const { return m_date_time; }
    std::uint32_t get_trig_offset() const { return m_trig_offset; }
    std::uint16_t get_serial() const { return m_serial; }
    std::uint16_t get_user_serial() const { return m_user_serial; }
    std::string get_directory() const;
    std::string get_file_name() const;
    // The 18-word configuration of a short block, the sequence header of a
    // long one.
    const JNR_MeasureConfig& get_measure_config() const;

    // Per quadrupole and per channel; std::out_of_range "invalid array<T, N>
    // subscript" from 20 on.
    const JNR_Quadrupole& get_quadrupoles(std::size_t q) const;
    double get_rs_check(std::size_t c) const;
    std::uint8_t get_input_voltage(std::size_t c) const;
    std::uint8_t get_gain(std::size_t c) const;
    double getGain(std::size_t c) const;
    double getOffset(std::size_t c) const;
    // The channel's full scale in raw units: 6,000,000 when its input-range
    // byte is non-zero, 15,000,000 when it is 0.
    double get_max_rx(std::size_t c) const;
    FullScales get_all_max_rx() const;

    const JNR_GridGeo& get_grid() const { return m_grid; }
    double get_tx_in() const { return m_tx_in; }
    double get_tx_vab() const { return m_tx_vab; }
    float get_tx_bat() const { return m_tx_bat; }
    float get_tx_temperature() const { return m_tx_temperature; }
    float get_rx_bat() const { return m_rx_bat; }
    float get_rx_temperature() const { return m_rx_temperature; }
    const JnrStatusWord& get_status() const { return m_status; }
    std::int32_t get_gmt_offset() const { return m_gmt_offset; }
    const JNR_TxStatus& get_tx_status() const { return m_tx_status; }
    const JnrType2Settings& get_type2_settings() const { return m_type2; }
    // The channel capacity, counting the current channel when the
    // configuration's last channel is the current.
    std::uint32_t get_max_channel() const;
    // Seconds; the stored time, raised to what the recording cycles last.
    std::uint64_t get_recording_time() const { return m_recording_time; }
    std::uint32_t getTxVersion() const { return m_tx_version; }
    // Sub-second position of the start in 16 us ticks.
    std::uint32_t get_precise_counter() const { return m_precise_counter; }

    // The sample period: for recorder type 2 the stored sampling time (ms)
    // or else the stored sampling frequency (samples per ms), otherwise the
    // configuration's sampling-rate code (jnrSamplingPeriod). A frequency
    // whose period is no whole number of nanoseconds throws
    // std::logic_error "corrupted file : sampling frequency gives no whole
    // period in nanoseconds".
    HighPrecisionTime get_sampling() const;

private:
    using Configuration = std::variant<JNR_MeasureConfig, JNR_SequenceHeader>;

    void readIdentity(std::istream& in);
    void readGeometry(std::istream& in);
    void readUnitValues(std::istream& in);
    void readRecordingSettings(std::istream& in);
    void raiseToCycles(std::uint32_t cycleCount);

    std::uint32_t m_version = 0;
    std::uint32_t m_OM_type = 0;
    std::uint32_t m_date_time = 0;
    std::uint32_t m_trig_offset = 0;
    std::uint16_t m_serial = 0;
    std::uint16_t m_user_serial = 0;
    std::array<char, 16> m_directory{};
    std::array<char, 32> m_file_name{};
    Configuration m_configuration;
    std::array<JNR_Quadrupole, s_n_quadrupole> m_quadrupoles{};
    JNR_GridGeo m_grid;
    std::array<double, s_n_channel> m_rs_check{};
    double m_tx_in = 0.0;
    double m_tx_vab = 0.0;
    float m_tx_bat = 0.0f;
    float m_tx_temperature = 0.0f;
    float m_rx_bat = 0.0f;
    float m_rx_temperature = 0.0f;
    std::array<std::uint8_t, s_n_channel> m_input_voltage{};
    std::array<std::uint8_t, s_n_channel> m_gain_index{};
    std::array<double, s_n_channel> m_gain{};
    std::array<double, s_n_channel> m_offset{};
    JnrStatusWord m_status;
    std::int32_t m_gmt_offset = 0;
    JNR_TxStatus m_tx_status;
    JnrType2Settings m_type2;
    std::uint64_t m_recording_time = 0;
    std::uint32_t m_tx_version = 0;
    std::uint32_t m_precise_counter = 0;
};
