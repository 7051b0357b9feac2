#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"

#include <stdexcept>

namespace {

// Byte offsets of the fields.
constexpr std::size_t s_electrodes_offset = 16;
constexpr std::size_t s_gps_lat_offset = 120;
constexpr std::size_t s_gps_long_offset = 124;
constexpr std::size_t s_in_rx_offset = 128;
constexpr std::size_t s_n_channel_offset = 132;
constexpr std::size_t s_input_voltage_offset = 136;
constexpr std::size_t s_gmt_offset_offset = 140;
constexpr std::size_t s_gps_altitude_offset = 144;
constexpr std::size_t s_move_offset = 148;
constexpr std::size_t s_data_n_10_ms_offset = 156;
constexpr std::size_t s_config_offset = 160;
constexpr std::size_t s_multi_tx_key_offset = 164;
constexpr std::size_t s_time_set_offset = 168;
constexpr std::size_t s_rs_offset = 172;
constexpr std::size_t s_bat_offset = 180;
constexpr std::size_t s_temp_offset = 182;

const IAB_VMN_PageHeader& requireFileHeader(const IAB_VMN_PageHeader& header) {
    if (!header.isRawCfg())
        throw std::invalid_argument(
            "the given page does not correspond to an IAB or VMN file header");
    return header;
}

IAB_VMN_FileHeader::Pair pairAt(const IAB_VMN_RawPage& page, std::size_t offset) {
    return {page.float32At(offset), page.float32At(offset + 4)};
}

template <class T, std::size_t N>
const T& checkedArrayAt(const std::array<T, N>& values, std::size_t index) {
    if (index >= N)
        throw std::out_of_range("invalid array<T, N> subscript");
    return values[index];
}

} // namespace

IAB_VMN_FileHeader::IAB_VMN_FileHeader(const IAB_VMN_PageHeader& header, bool complete,
                                       const IAB_VMN_RawPage& page)
    : IAB_VMN_FilePage(requireFileHeader(header), complete),
      m_gps_lat(page.float32At(s_gps_lat_offset)), m_gps_long(page.float32At(s_gps_long_offset)),
      m_in_rx(page.float32At(s_in_rx_offset)), m_n_channel(page.uint32At(s_n_channel_offset)),
      m_input_voltage(page.int32At(s_input_voltage_offset)),
      m_gmt_offset(page.float32At(s_gmt_offset_offset)),
      m_gps_altitude(page.float32At(s_gps_altitude_offset)), m_move(pairAt(page, s_move_offset)),
      m_data_n_10_ms(page.int32At(s_data_n_10_ms_offset)), m_config(page.int32At(s_config_offset)),
      m_multi_tx_key(page.int32At(s_multi_tx_key_offset)),
      m_time_set(page.int32At(s_time_set_offset)), m_bat(page.uint16At(s_bat_offset)),
      m_temp(page.int16At(s_temp_offset)) {
    for (std::size_t i = 0; i < s_positions_n; ++i)
        m_electrodes_offsets[i] = pairAt(page, s_electrodes_offset + 8 * i);
    for (std::size_t i = 0; i < s_rs_n; ++i)
        m_rs[i] = page.float32At(s_rs_offset + 4 * i);
}

const IAB_VMN_FileHeader::Pair&
IAB_VMN_FileHeader::get_electrodes_offsets(std::size_t index) const {
    return checkedArrayAt(m_electrodes_offsets, index);
}

float IAB_VMN_FileHeader::get_rs(std::size_t channel) const {
    if (m_bat == 0 || channel >= s_rs_n)
        return 0.0f;
    return m_rs[channel];
}

double IAB_VMN_FileHeader::get_max_rx() const {
    return m_input_voltage != 0 ? s_full_range : s_half_range;
}
