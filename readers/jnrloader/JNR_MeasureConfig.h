#pragma once

#include "electrodegeometry/DeviceType.h"
#include "electrodegeometry/ElectrodeDisposition.h"
#include "readers/jnrloader/JnrWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The measurement configuration of a Quosh-line unit, packed in 18 words:
// the acquisition settings of word 0, the injection timing and the IP
// windows (hundredths of a second), the transmitter values and the stacking
// criteria. Where word 0 puts the electrode array code and the automatic /
// manual setting depends on the unit's firmware version. Times are in
// hundredths of a second.
//
// The 14 virtual getters belong to the sequence header that extends this
// record (JNR_SequenceHeader); the plain configuration answers 0 for them.
class JNR_MeasureConfig {
public:
    static constexpr std::size_t s_file_size = 18;
    static constexpr std::size_t s_max_n_M_window = 20;

    enum class SamplingRate : std::uint8_t {
        NotSet = 0,
        Rate10s = 1,
        Rate5s = 2,
        Rate2s = 3,
        Rate1s = 4,
        Rate500ms = 5,
        Rate200ms = 6,
        Rate100ms = 7,
        Rate50ms = 8,
        Rate20ms = 9,
        Rate10ms = 10,
        Rate5ms = 11,
        Rate2ms = 12,
        Rate1ms = 13,
    };

    // The unit's electrode array codes; 12, 13, 14 and 17 carry no name.
    enum class ElArray : std::uint8_t {
        None = 0,
        DipoleDipole = 1,
        PoleDipole = 2,
        PolePole = 3,
        Wenner = 4,
        WennerSchlumberger = 5,
        GradientRectangle = 6,
        PolyDipole = 7,
        PolyPole = 8,
        EquatorialDipole = 9,
        Schlumberger = 10,
        Other = 11,
        Array12 = 12,
        Array13 = 13,
        Array14 = 14,
        PoleDipoleOffset = 15,
        HoleSurface = 16,
        Array17 = 17,
    };

    enum class DeviceType : std::uint8_t {
        Unknown = 0,
        SamrelQuosh = 1,
        Tavon = 2,
        VelstQuosh = 3,
    };

    // Every field zero.
    JNR_MeasureConfig() = default;
    // Decodes words[start] to words[start + 17] for the firmware version
    // (the low 24 bits of the unit's version word). Throws
    // std::runtime_error "not enough data to build a MeasureConfig" when the
    // 18 words do not fit in `words`. Negative IP windows and positive ones
    // after a zero one are logged as warnings and kept.
    JNR_MeasureConfig(std::span<const JnrWord> words, std::size_t start, std::uint32_t firmware);
    JNR_MeasureConfig(const JNR_MeasureConfig&) = default;
    JNR_MeasureConfig(JNR_MeasureConfig&&) = default;
    JNR_MeasureConfig& operator=(const JNR_MeasureConfig&) = default;
    JNR_MeasureConfig& operator=(JNR_MeasureConfig&&) = default;
    virtual ~JNR_MeasureConfig() = default;

    std::uint8_t get_filter() const { return m_filter; }
    std::uint8_t get_trig_synchro() const { return m_trig_synchro; }
    SamplingRate get_sampling_rate() const { return m_sampling_rate; }
    std::uint8_t get_vab_request() const { return m_vab_request; }
    std::uint8_t get_vmn_request() const { return m_vmn_request; }
    std::uint8_t get_tx_regulation() const { return m_tx_regulation; }
    // 0 and 1 with a transmitter, 2 and 3 receiver only.
    std::uint8_t get_type_tx_rx() const { return m_type_tx_rx; }
    std::uint8_t get_signal_length() const { return m_signal_length; }
    std::uint8_t get_time_mode() const { return m_time_mode; }
    // Non-zero when the quadrupoles carry electrode numbers.
    std::uint8_t get_sequence_type() const { return m_sequence_type; }
    std::uint8_t get_synchro_type() const { return m_synchro_type; }
    bool get_auto_gain() const { return m_auto_gain; }
    bool get_mpp_unit() const { return m_mpp_unit; }
    ElArray get_electrode_dispo() const { return m_electrode_dispo; }
    std::uint8_t get_auto_man_setting() const { return m_auto_man_setting; }
    DeviceType get_device_type() const { return m_device_type; }
    std::uint32_t get_time() const { return m_time; }
    std::uint32_t get_v_delay() const { return m_v_delay; }
    std::uint32_t get_M_delay() const { return m_M_delay; }
    // Width of IP window k (0 to 19); std::out_of_range "invalid array<T,
    // N> subscript" from 20 on.
    std::int32_t get_t_M(std::size_t k) const;
    float get_tx_current() const { return m_tx_current; }
    float get_vab_max_tx() const { return m_vab_max_tx; }
    std::int32_t get_cren_min() const { return m_cren_min; }
    std::int32_t get_cren_max() const { return m_cren_max; }
    double get_cren_rho() const { return m_cren_rho; }
    double get_cren_mpp() const { return m_cren_mpp; }

    // The last channel records the current (I) rather than a voltage.
    bool last_is_I() const { return m_last_is_I; }
    // The stored channel count, plus the current channel when last_is_I.
    std::uint64_t get_n_channel() const;
    // The leading positive IP windows.
    std::uint32_t get_n_M_window() const { return m_n_M_window; }
    ElectrodeDisposition getElectrodeDispo() const;
    DeviceType_t getDeviceModel() const;

    virtual int getQuadripoleMeasured() const { return 0; }
    virtual int getNQuadripole() const { return 0; }
    virtual int getNRemoteQuadripole() const { return 0; }
    virtual int getNGapFiller() const { return 0; }
    virtual int getNInjectionMin() const { return 0; }
    virtual int getNSkippedQuadripole() const { return 0; }
    virtual int getNSkippedElectrode() const { return 0; }
    virtual int getFirstQuadripoleId() const { return 0; }
    virtual int getLastQuadripoleId() const { return 0; }
    virtual int getNElectrode() const { return 0; }
    virtual int getFirstElectrodeId() const { return 0; }
    virtual int getLastElectrodeId() const { return 0; }
    virtual int getNInjection() const { return 0; }
    virtual double getSpacing() const { return 0.0; }

private:
    void decodeSettings(JnrWord word, std::uint32_t firmware);
    void decodeWindows(std::span<const JnrWord, s_file_size> words);

    std::uint8_t m_filter = 0;
    std::uint8_t m_trig_synchro = 0;
    SamplingRate m_sampling_rate = SamplingRate::NotSet;
    std::uint8_t m_vab_request = 0;
    std::uint8_t m_vmn_request = 0;
    std::uint8_t m_tx_regulation = 0;
    std::uint8_t m_type_tx_rx = 0;
    std::uint8_t m_signal_length = 0;
    std::uint8_t m_time_mode = 0;
    std::uint8_t m_sequence_type = 0;
    std::uint8_t m_synchro_type = 0;
    bool m_auto_gain = false;
    bool m_mpp_unit = false;
    ElArray m_electrode_dispo = ElArray::None;
    std::uint8_t m_auto_man_setting = 0;
    bool m_last_is_I = false;
    DeviceType m_device_type = DeviceType::Unknown;
    std::uint32_t m_time = 0;
    std::uint32_t m_v_delay = 0;
    std::uint32_t m_M_delay = 0;
    std::array<std::int32_t, s_max_n_M_window> m_t_M{};
    std::uint32_t m_n_M_window = 0;
    float m_tx_current = 0.0f;
    float m_vab_max_tx = 0.0f;
    std::uint32_t m_stored_n_channel = 0;
    std::int32_t m_cren_min = 0;
    std::int32_t m_cren_max = 0;
    double m_cren_rho = 0.0;
    double m_cren_mpp = 0.0;
};
