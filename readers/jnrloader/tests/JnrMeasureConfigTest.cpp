/*
 * Checks how 18 words, taken from a given start index, become a measurement configuration. Some
 * values are plain bit fields, while others depend on the firmware number passed beside the words
 * or are derived from several fields. Layout tests write the words by hand; tests of derived
 * values fill the encoder's fields and decode the result. Warnings go to a journal shared by the
 * tests, so a test that compares it, or that provokes warnings, has to drain it around its own
 * work.
 */
#include "commonkit/tests/JournalCapture.h"
#include "readers/jnrloader/JNR_MeasureConfig.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Words = std::array<JnrWord, 18>;
using Getter = std::function<std::uint64_t(const JNR_MeasureConfig&)>;

// Pairs a getter with the name that the layout table uses to find it. The common 64-bit result
// lets one loop compare integers, booleans and enumerations.
struct NamedGetter {
    const char* name;
    Getter get;
};

// Every integer field of the configuration, as a number.
const std::vector<NamedGetter>& integerGetters() {
    using C = JNR_MeasureConfig;
    // Built on the first call and kept, so the returned reference stays valid. The enumerations
    // need explicit casts. cren_min and cren_max pass through uint32_t so that 32 set bits stay
    // 0xFFFFFFFF; a negative int widened directly to 64 bits would fill the upper half too.
    static const std::vector<NamedGetter> getters = {
        {"filter", [](const C& c) { return c.get_filter(); }},
        {"trig_synchro", [](const C& c) { return c.get_trig_synchro(); }},
        {"sampling_rate", [](const C& c) { return std::uint64_t(c.get_sampling_rate()); }},
        {"vab_request", [](const C& c) { return c.get_vab_request(); }},
        {"vmn_request", [](const C& c) { return c.get_vmn_request(); }},
        {"tx_regulation", [](const C& c) { return c.get_tx_regulation(); }},
        {"type_tx_rx", [](const C& c) { return c.get_type_tx_rx(); }},
        {"signal_length", [](const C& c) { return c.get_signal_length(); }},
        {"time_mode", [](const C& c) { return c.get_time_mode(); }},
        {"sequence_type", [](const C& c) { return c.get_sequence_type(); }},
        {"synchro_type", [](const C& c) { return c.get_synchro_type(); }},
        {"auto_gain", [](const C& c) { return c.get_auto_gain(); }},
        {"mpp_unit", [](const C& c) { return c.get_mpp_unit(); }},
        {"electrode_dispo", [](const C& c) { return std::uint64_t(c.get_electrode_dispo()); }},
        {"auto_man_setting", [](const C& c) { return c.get_auto_man_setting(); }},
        {"last_is_I", [](const C& c) { return c.last_is_I(); }},
        {"device_type", [](const C& c) { return std::uint64_t(c.get_device_type()); }},
        {"time", [](const C& c) { return c.get_time(); }},
        {"v_delay", [](const C& c) { return c.get_v_delay(); }},
        {"M_delay", [](const C& c) { return c.get_M_delay(); }},
        {"n_channel", [](const C& c) { return c.get_n_channel(); }},
        {"cren_min", [](const C& c) { return std::uint32_t(c.get_cren_min()); }},
        {"cren_max", [](const C& c) { return std::uint32_t(c.get_cren_max()); }},
    };
    return getters;
}

// One field set to all ones in the word and bits of the layout table.
struct BitField {
    // Must match a name in integerGetters(). With a misspelt name the real getter would be
    // expected to answer 0 and the test would fail.
    const char* getter;
    std::size_t word;
    unsigned first;
    // From 1 to 64, with first + count at most 64 so that the field stays inside its word.
    unsigned count;
};

class MeasureConfigBitField : public ::testing::TestWithParam<BitField> {};

// Sets one field and asks all the listed getters: the named one must answer the ones, the others
// 0. This catches a wrong position or width as well as two fields that overlap.
TEST_P(MeasureConfigBitField, ReadsItsBitsAndNoOtherField) {
    const BitField& field = GetParam();
    Words words{};
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. For trig_synchro, count
    // 5 gives 31, and shifting it by 3 makes the word 0xF8.
    const std::uint64_t ones = field.count == 64 ? ~0ull : (1ull << field.count) - 1;
    words[field.word] = ones << field.first;
    // Firmware 10204 reads the array code from bits 40-45 and the setting from bits 46-47, as the
    // table has them. An older number would move the setting elsewhere.
    const JNR_MeasureConfig config(words, 0, 10204);
    for (const NamedGetter& getter : integerGetters()) {
        const std::uint64_t expected = std::string(getter.name) == field.getter ? ones : 0;
        EXPECT_EQ(getter.get(config), expected) << getter.name;
    }
}

// last_is_I has no row because it is derived from a layout code, not copied from a bit; here it is
// only checked to stay 0.
INSTANTIATE_TEST_SUITE_P(
    Layout, MeasureConfigBitField,
    ::testing::Values(BitField{"filter", 0, 0, 3}, BitField{"trig_synchro", 0, 3, 5},
                      BitField{"sampling_rate", 0, 8, 4}, BitField{"vab_request", 0, 12, 4},
                      BitField{"vmn_request", 0, 16, 3}, BitField{"tx_regulation", 0, 19, 3},
                      BitField{"type_tx_rx", 0, 22, 2}, BitField{"signal_length", 0, 24, 3},
                      BitField{"time_mode", 0, 27, 3}, BitField{"sequence_type", 0, 32, 3},
                      BitField{"synchro_type", 0, 35, 3}, BitField{"auto_gain", 0, 38, 1},
                      BitField{"mpp_unit", 0, 39, 1}, BitField{"electrode_dispo", 0, 40, 6},
                      BitField{"auto_man_setting", 0, 46, 2}, BitField{"device_type", 0, 51, 4},
                      BitField{"time", 1, 0, 32}, BitField{"v_delay", 1, 32, 32},
                      BitField{"M_delay", 2, 0, 32}, BitField{"n_channel", 13, 32, 32},
                      BitField{"cren_min", 14, 0, 32}, BitField{"cren_max", 14, 32, 32}),
    [](const auto& info) { return std::string(info.param.getter); });

TEST(MeasureConfig, UnusedBitsOfWordZeroAndWord17ReadNothing) {
    Words words{};
    // Bits 30-31 and 55-63. Firmware 10204 matters here: 10107 to 10203 take the setting from bits
    // 56-58, so it would not read 0.
    words[0] = (0b11ull << 30) | (0x1FFull << 55);
    words[17] = ~0ull;
    const JNR_MeasureConfig config(words, 0, 10204);
    for (const NamedGetter& getter : integerGetters())
        EXPECT_EQ(getter.get(config), 0u) << getter.name;
}

TEST(MeasureConfig, FloatAndDoubleFieldsAreBitPatterns) {
    Words words{};
    // The float sits in the upper half of word 12, while the one in word 13 sits in the lower
    // half, below the stored channel count. The bits are copied and not converted, so exact
    // comparison is right.
    words[12] = std::uint64_t{0x40490FDB} << 32; // 3.14159274f
    words[13] = 0xC2F60000;                      // -123.0f
    words[15] = 0x3FF8000000000000;              // 1.5
    words[16] = 0xC004000000000000;              // -2.5
    const JNR_MeasureConfig config(words, 0, 0);
    EXPECT_EQ(config.get_tx_current(), 3.14159274f);
    EXPECT_EQ(config.get_vab_max_tx(), -123.0f);
    EXPECT_EQ(config.get_cren_rho(), 1.5);
    EXPECT_EQ(config.get_cren_mpp(), -2.5);
}

// --- firmware switches of word 0 ------------------------------------------

// Bits 40-45 hold 0b110101, bits 46-47 0b10 and bits 56-58 0b101: each
// firmware reads the array code and the setting from its own places.
constexpr JnrWord s_switch_word = (0x35ull << 40) | (0b10ull << 46) | (0b101ull << 56);

struct FirmwareSwitch {
    std::uint32_t firmware;
    std::uint64_t arrayCode;
    std::uint64_t autoManSetting;
};

class MeasureConfigFirmwareSwitch : public ::testing::TestWithParam<FirmwareSwitch> {};

// get_electrode_dispo() answers the raw array code. getElectrodeDispo(), tested further down,
// answers the disposition it maps to.
TEST_P(MeasureConfigFirmwareSwitch, PlacesArrayCodeAndSetting) {
    Words words{};
    words[0] = s_switch_word;
    const JNR_MeasureConfig config(words, 0, GetParam().firmware);
    EXPECT_EQ(static_cast<std::uint64_t>(config.get_electrode_dispo()), GetParam().arrayCode);
    EXPECT_EQ(config.get_auto_man_setting(), GetParam().autoManSetting);
}

// The pairs 10106/10107 and 10203/10204 stand on both sides of a change. Up to 10106 the code is
// bits 40-43 (0101) and the setting bits 44-45 (11). From 10107 the code takes all six bits
// (110101) and the setting moves to bits 56-58 (101). From 10204 the setting is bits 46-47 (10).
INSTANTIATE_TEST_SUITE_P(
    Versions, MeasureConfigFirmwareSwitch,
    ::testing::Values(FirmwareSwitch{0, 0b0101, 0b11}, FirmwareSwitch{10106, 0b0101, 0b11},
                      FirmwareSwitch{10107, 0b110101, 0b101},
                      FirmwareSwitch{10203, 0b110101, 0b101}, FirmwareSwitch{10204, 0b110101, 0b10},
                      FirmwareSwitch{10500, 0b110101, 0b10}),
    [](const auto& info) { return "Firmware" + std::to_string(info.param.firmware); });

// --- IP windows -------------------------------------------------------------

struct WindowCase {
    const char* label;
    // Must not be longer than the encoder's window array, since std::copy does not check its
    // destination. Windows left out keep their default.
    std::vector<std::int32_t> widths;
    std::uint32_t counted;
    // Compared whole and in order, line ends included.
    std::vector<std::string> warnings;
};

class MeasureConfigWindows : public ::testing::TestWithParam<WindowCase> {
protected:
    // Removes messages left by earlier tests, which would otherwise appear among the expected
    // warnings.
    void SetUp() override { drainJournal(); }
};

TEST_P(MeasureConfigWindows, CountsTheLeadingPositiveWindowsAndKeepsEveryWidth) {
    const WindowCase& c = GetParam();
    jnrfiles::JnrMeasureConfigFields fields;
    std::copy(c.widths.begin(), c.widths.end(), fields.windows.begin());
    const JNR_MeasureConfig config(jnrfiles::encodeMeasureConfig(fields, 0), 0, 0);
    EXPECT_EQ(config.get_n_M_window(), c.counted);
    // Read after construction and counting, so it holds the warnings of both.
    EXPECT_EQ(drainJournal(), c.warnings);
    // The count only marks where the usable run ends; widths after it, even negative ones, must
    // still be readable as stored.
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(config.get_t_M(k), fields.windows[k]) << "window " << k;
}

std::vector<std::int32_t> twentyWidths() {
    std::vector<std::int32_t> widths(20);
    for (std::size_t k = 0; k < widths.size(); ++k)
        widths[k] = static_cast<std::int32_t>(10 * (k + 1));
    return widths;
}

// In the first case 10 and 20 count and the zero ends the run silently; 30 at index 3 and -5 at
// index 4 are then reported but not counted. NegativeFirst shows that a negative width ends the
// run as a zero does. 0x7FFFFFFF is the largest signed 32-bit width and must still count as
// positive.
INSTANTIATE_TEST_SUITE_P(
    Widths, MeasureConfigWindows,
    ::testing::Values(WindowCase{"StrayAfterZeroThenNegative",
                                 {10, 20, 0, 30, -5},
                                 2,
                                 {"non zero TM3 found after zero one, ignoring\n",
                                  "negative TM4 found, skipping next\n"}},
                      WindowCase{"AllTwenty", twentyWidths(), 20, {}},
                      WindowCase{"None", {}, 0, {}},
                      WindowCase{"NegativeFirst",
                                 {-1, 5},
                                 0,
                                 {"negative TM0 found, skipping next\n",
                                  "non zero TM1 found after zero one, ignoring\n"}},
                      WindowCase{"LargestWidthsCount", {0x7FFFFFFF, 1}, 2, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// --- derived values ---------------------------------------------------------

struct LayoutCase {
    std::uint8_t layout;
    bool lastIsI;
    std::uint64_t channels;
};

class MeasureConfigChannelLayout : public ::testing::TestWithParam<LayoutCase> {};

// The stored count leaves out the current channel. Layouts 3 and 4 put current last, so 6 stored
// channels become 7; the other layouts tested keep 6.
TEST_P(MeasureConfigChannelLayout, CountsTheCurrentChannel) {
    jnrfiles::JnrMeasureConfigFields fields;
    fields.channelLayout = GetParam().layout;
    fields.storedChannels = 6;
    const JNR_MeasureConfig config(jnrfiles::encodeMeasureConfig(fields, 0), 0, 0);
    EXPECT_EQ(config.last_is_I(), GetParam().lastIsI);
    EXPECT_EQ(config.get_n_channel(), GetParam().channels);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MeasureConfigChannelLayout,
                         ::testing::Values(LayoutCase{0, false, 6}, LayoutCase{2, false, 6},
                                           LayoutCase{3, true, 7}, LayoutCase{4, true, 7},
                                           LayoutCase{5, false, 6}, LayoutCase{7, false, 6}),
                         [](const auto& info) {
                             // to_string receives the uint8_t promoted to int, so the name ends in
                             // a number and not in a character.
                             return "Layout" + std::to_string(info.param.layout);
                         });

TEST(MeasureConfig, AllOnesStoredChannelCountWithCurrentDoesNotWrap) {
    Words words{};
    // Layout code 3 in the bits from 48 up, one of the two that add a channel. 0xFFFFFFFF + 1
    // needs 33 bits, so the sum must be made in 64 bits; in 32 bits it would wrap to 0.
    words[0] = 3ull << 48;
    words[13] = 0xFFFFFFFFull << 32;
    EXPECT_EQ(JNR_MeasureConfig(words, 0, 0).get_n_channel(), 0x100000000ull);
}

TEST(MeasureConfig, ElectrodeArrayCodesMapToDispositions) {
    // Array code -> disposition, from the mapping list.
    const std::vector<std::pair<std::uint8_t, int>> mapping = {
        {0, 0},   {1, 10},  {2, 11},  {3, 12},  {4, 6},  {5, 9},   {6, 17},
        {7, 15},  {8, 16},  {9, 13},  {10, 3},  {11, 1}, {12, 22}, {13, 23},
        {14, 24}, {15, 14}, {16, 20}, {17, 21}, {18, 0}, {63, 0}};
    for (const auto& [code, disposition] : mapping) {
        jnrfiles::JnrMeasureConfigFields fields;
        fields.electrodeArray = code;
        // The encoder and the reader must get the same firmware, and one from 10107 on: older ones
        // read only four bits, so code 18 (0b010010) would come back as 2.
        const JNR_MeasureConfig config(jnrfiles::encodeMeasureConfig(fields, 10107), 0, 10107);
        // The cast prints the code as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(static_cast<int>(config.getElectrodeDispo()), disposition) << int(code);
    }
    EXPECT_EQ(toStringElectrode(static_cast<ElectrodeDisposition>(22)), "");
}

TEST(MeasureConfig, DeviceCodesMapToDeviceTypes) {
    // Codes 4 and 15 have no device of their own and fall back to Unknown, as 0 does. 15 is the
    // largest value the four-bit field can hold.
    const std::vector<std::pair<std::uint8_t, DeviceType_t>> mapping = {
        {0, DeviceType_t::Unknown},    {1, DeviceType_t::SamrelQuosh}, {2, DeviceType_t::Tavon},
        {3, DeviceType_t::VelstQuosh}, {4, DeviceType_t::Unknown},     {15, DeviceType_t::Unknown}};
    for (const auto& [code, type] : mapping) {
        jnrfiles::JnrMeasureConfigFields fields;
        fields.deviceCode = code;
        EXPECT_EQ(
            JNR_MeasureConfig(jnrfiles::encodeMeasureConfig(fields, 0), 0, 0).getDeviceModel(),
            type)
            << int(code);
    }
}

TEST(MeasureConfig, DefaultAndPlainConfigurationsAnswerZeroSequenceValues) {
    const JNR_MeasureConfig defaults;
    EXPECT_EQ(defaults.get_n_channel(), 0u);
    EXPECT_EQ(defaults.get_sampling_rate(), JNR_MeasureConfig::SamplingRate::NotSet);
    Words words{};
    words.fill(~0ull);
    drainJournal();
    const JNR_MeasureConfig config(words, 0, 10204);
    // All-ones words hold negative window widths, which are reported. Draining here keeps those
    // messages out of later tests.
    drainJournal();
    // These four answer 0 even with all the bits set, so callers cannot take sequence values from
    // the configuration.
    EXPECT_EQ(config.getNQuadripole(), 0);
    EXPECT_EQ(config.getNInjection(), 0);
    EXPECT_EQ(config.getLastElectrodeId(), 0);
    EXPECT_EQ(config.getSpacing(), 0.0);
}

// --- failures ---------------------------------------------------------------

TEST(MeasureConfig, WordsThatDoNotFitAreRefused) {
    const std::string message = "not enough data to build a MeasureConfig";
    const std::vector<JnrWord> seventeen(17);
    const std::vector<JnrWord> eighteen(18);
    const std::vector<JnrWord> thirtyFour(34);
    expectMessage<std::runtime_error>([&] { JNR_MeasureConfig(seventeen, 0, 0); }, message);
    expectMessage<std::runtime_error>([&] { JNR_MeasureConfig(eighteen, 1, 0); }, message);
    expectMessage<std::runtime_error>([&] { JNR_MeasureConfig(thirtyFour, 17, 0); }, message);
    expectMessage<std::runtime_error>([&] { JNR_MeasureConfig(thirtyFour, 35, 0); }, message);
    EXPECT_NO_THROW(JNR_MeasureConfig(thirtyFour, 16, 0));
}

TEST(MeasureConfig, StartIndexPicksTheWords) {
    std::vector<JnrWord> words(34);
    words[16 + 1] = 777; // word 1 lo of the configuration at 16: the time
    EXPECT_EQ(JNR_MeasureConfig(words, 16, 0).get_time(), 777u);
}

TEST(MeasureConfig, WindowPastTheTwentiethIsOutOfRange) {
    const JNR_MeasureConfig config;
    // Index 19 is the last window; 20 must throw rather than read the field behind the array.
    EXPECT_EQ(config.get_t_M(19), 0);
    expectMessage<std::out_of_range>([&] { config.get_t_M(20); }, "invalid array<T, N> subscript");
}

} // namespace
