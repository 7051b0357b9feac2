/*
 * Pins the bit layout of three packed records: JnrStatusWord, JNR_TxStatus and the two words of
 * JnrType2Settings. Each test lists its getters in a table of bit positions and widths, and
 * expectFieldsApart builds one record per table row to compare every getter with it. Where a word
 * has bits without a field, a second pass sets just those bits and expects zero from all getters.
 * A new getter needs a row in its table, and its bits must then leave the mask of unused bits.
 */
#include "readers/jnrloader/JNR_TxStatus.h"
#include "readers/jnrloader/JnrStatusWord.h"
#include "readers/jnrloader/JnrType2Settings.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Each packed word against its bit table: a field set to all ones reads all
// ones, and no other field sees it.

namespace {

// One row of a bit table: the getter's name for failure messages, its lowest bit, its width in
// bits, and a call that widens the answer to 64 bits so that flags, enums and numbers compare
// alike.
template <class Record> struct Field {
    const char* name;
    unsigned first;
    unsigned count;
    std::function<std::uint64_t(const Record&)> get;
};

// Tries every pair of rows, so n fields give n x n checks. The make function turns a raw word into
// a record, which lets one loop serve types with different constructors.
template <class Record>
void expectFieldsApart(const std::vector<Field<Record>>& fields,
                       const std::function<Record(std::uint64_t)>& make) {
    for (const Field<Record>& set : fields) {
        // A width of 3 gives (1 << 3) - 1 = 7, and with first = 10 the word becomes 7 << 10 =
        // 0x1C00. The width must stay below 64, since shifting a 64-bit value by 64 is undefined.
        const std::uint64_t ones = (std::uint64_t{1} << set.count) - 1;
        const Record record = make(ones << set.first);
        // A row is recognised by its address, which works because both loops walk the same vector
        // by reference. A copy in either loop would make every row look like another field.
        for (const Field<Record>& field : fields)
            EXPECT_EQ(field.get(record), &field == &set ? ones : 0)
                << field.name << " with " << set.name << " set";
    }
}

// The getter's name is used twice, as text for the failure message and as the call itself, so the
// two cannot drift apart.
#define STATUS_FIELD(first, count, getter)                                                         \
    Field<JnrStatusWord> {                                                                         \
#getter, first, count, [](const JnrStatusWord& s) { return std::uint64_t(s.getter()); }    \
    }

TEST(JnrStatusWord, FieldsSitAtTheirBits) {
    const std::vector<Field<JnrStatusWord>> fields = {
        STATUS_FIELD(0, 1, hasAlarm),
        STATUS_FIELD(1, 3, getTypeOfRemote),
        STATUS_FIELD(4, 1, isShutdownRs),
        STATUS_FIELD(5, 1, isCom0Enabled),
        STATUS_FIELD(6, 1, isCom1Enabled),
        STATUS_FIELD(7, 1, isRS485Enabled),
        STATUS_FIELD(8, 1, isWifiEnabled),
        STATUS_FIELD(9, 1, isGpsEnabled),
        STATUS_FIELD(10, 3, getWaitRsCheck),
        STATUS_FIELD(13, 1, isRsCheckStored),
        STATUS_FIELD(14, 1, isRsCheckSaved),
        STATUS_FIELD(15, 1, isTxInAsked),
        STATUS_FIELD(16, 1, isMonitoring),
        STATUS_FIELD(17, 2, getTypeOfSwitch),
        STATUS_FIELD(20, 2, getContinuousSurvey),
        STATUS_FIELD(22, 3, getContinuousSurveyGps),
        STATUS_FIELD(26, 3, getContinousSurveyMarker),
        STATUS_FIELD(32, 1, isLastDataStored),
        STATUS_FIELD(33, 7, getScriptCmdIndex),
        STATUS_FIELD(41, 1, getPPSStatusA),
        STATUS_FIELD(42, 1, hasExternalBat),
        STATUS_FIELD(45, 1, hasSwitchError),
        STATUS_FIELD(48, 1, isSwitchQuoshOn),
        STATUS_FIELD(49, 1, getPPSStatusB),
        STATUS_FIELD(50, 2, getCopyOrMoveOnUsb),
        STATUS_FIELD(57, 1, hasExternalTxBat),
    };
    // The record type is spelled out because it cannot be deduced from a lambda; once it is given,
    // the lambda converts to std::function.
    expectFieldsApart<JnrStatusWord>(fields, [](std::uint64_t w) { return JnrStatusWord(w); });
    // The bits that carry no field: 19, 25, 29-31, 40, 43, 44, 46, 47,
    // 52-56 and 58-63.
    const JnrStatusWord unused(0xFDF0'0000'0000'0000 | 0x0000'D900'0000'0000 | 0xE208'0000);
    // The first pass sets only bits that belong to a field, so it cannot notice a getter that is
    // too wide. If getTypeOfSwitch took bits 17 to 19 instead of 17 and 18, only this mask, which
    // has bit 19 set, would show it.
    for (const auto& field : fields)
        EXPECT_EQ(field.get(unused), 0u) << field.name;
}

#define TX_FIELD(first, count, getter)                                                             \
    Field<JNR_TxStatus> {                                                                          \
#getter, first, count, [](const JNR_TxStatus& s) { return std::uint64_t(s.getter()); }     \
    }

TEST(JnrTxStatus, FieldsSitAtTheirBits) {
    const std::vector<Field<JNR_TxStatus>> fields = {
        TX_FIELD(0, 8, statRegC),        TX_FIELD(8, 8, statRegI),
        TX_FIELD(16, 8, statRegP),       TX_FIELD(24, 1, hasEmergency),
        TX_FIELD(25, 1, hasOverCurrent), TX_FIELD(26, 1, hasOpenLine),
        TX_FIELD(27, 1, hasOverHeat),    TX_FIELD(28, 1, hasLowBat),
    };
    // Narrowing to 32 bits loses nothing here, as the highest field in the table ends at bit 28.
    expectFieldsApart<JNR_TxStatus>(
        fields, [](std::uint64_t w) { return JNR_TxStatus(static_cast<std::uint32_t>(w)); });
    // Bits 29 to 31, the ones above the last field.
    const JNR_TxStatus ignored(0xE0000000);
    for (const auto& field : fields)
        EXPECT_EQ(field.get(ignored), 0u) << field.name;
}

#define TYPE2_FIELD(first, count, getter)                                                          \
    Field<JnrType2Settings> {                                                                      \
#getter, first, count, [](const JnrType2Settings& s) { return std::uint64_t(s.getter()); } \
    }

// The eight widths add up to 64 (5 + 3 + 1 + 4 + 3 + 16 + 16 + 16), so this word has no unused
// bits and needs no second pass. The request word stays zero.
TEST(JnrType2Settings, SettingsWordFieldsSitAtTheirBits) {
    const std::vector<Field<JnrType2Settings>> fields = {
        TYPE2_FIELD(0, 5, get_channel_capacity), TYPE2_FIELD(5, 3, get_compute_filter),
        TYPE2_FIELD(8, 1, get_synchro_pps),      TYPE2_FIELD(9, 4, get_cycle_mode),
        TYPE2_FIELD(13, 3, get_tx_regulation),   TYPE2_FIELD(16, 16, get_sampling_time),
        TYPE2_FIELD(32, 16, get_sampling_freq),  TYPE2_FIELD(48, 16, get_file_number),
    };
    expectFieldsApart<JnrType2Settings>(fields,
                                        [](std::uint64_t w) { return JnrType2Settings(w, 0); });
}

TEST(JnrType2Settings, RequestWordFieldsSitAtTheirBits) {
    const std::vector<Field<JnrType2Settings>> fields = {
        TYPE2_FIELD(4, 4, get_vab_request),
        TYPE2_FIELD(8, 3, get_vmn_request),
        TYPE2_FIELD(16, 16, get_cycle_duration),
    };
    expectFieldsApart<JnrType2Settings>(
        fields, [](std::uint64_t w) { return JnrType2Settings(0, static_cast<std::uint32_t>(w)); });
    // Bits 0 to 3 and 11 to 15, the gaps between the three request fields.
    const JnrType2Settings ignored(0, 0xF80F);
    for (const auto& field : fields)
        EXPECT_EQ(field.get(ignored), 0u) << field.name;
}

} // namespace
