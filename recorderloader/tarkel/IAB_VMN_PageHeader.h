#pragma once

#include "recorderloader/tarkel/IAB_VMN_RawPage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The first 16 bytes of every page: its kind (ctrl), its name and its time
// stamp in the unit's own encoding and local time.
//
// GPS week rollover: some V units stamp their data pages 1024 weeks early.
// With the date rule enabled, a data page named "RAW" whose date is not
// negative and below s_date_comp_bug_gps is moved forward by
// s_offset_date_bug_gps seconds, unless that would put it after `now`
// (whole seconds since 1970-01-01 UTC). File-header pages are never moved.
class IAB_VMN_PageHeader {
public:
    static constexpr std::uint8_t s_ctrl_raw_cfg = 'C';
    static constexpr std::uint8_t s_ctrl_raw = 'R';
    static constexpr std::size_t s_file_size_in_int = 4;
    static constexpr std::size_t s_file_size_in_bytes = 128;
    static constexpr std::size_t s_name_size = 11;
    inline static const std::string s_name_raw = "RAW";
    inline static const std::string s_name_raw_cfg = "RAW_CONFIG";
    static constexpr std::int64_t s_date_comp_bug_gps = 765590400;
    static constexpr std::int64_t s_offset_date_bug_gps = 619315200; // 1024 weeks

    IAB_VMN_PageHeader(const IAB_VMN_RawPage& page, bool applyDateRule, std::int64_t now);

    std::uint8_t get_ctrl() const { return m_ctrl; }
    // The name bytes up to the first NUL, at most 11 characters.
    std::string get_name() const;
    // The date widened with its sign, as an unsigned 64-bit value.
    std::uint64_t get_date() const { return static_cast<std::uint64_t>(m_date); }
    bool isRawCfg() const { return m_ctrl == s_ctrl_raw_cfg; }
    bool isRaw() const { return m_ctrl == s_ctrl_raw; }
    bool hasRawCfgName() const { return get_name() == s_name_raw_cfg; }
    bool hasRawName() const { return get_name() == s_name_raw; }

private:
    bool isEarlyByOneRollover(std::int64_t now) const;

    std::uint8_t m_ctrl = 0;
    std::array<char, s_name_size> m_name{};
    std::int64_t m_date = 0;
};
