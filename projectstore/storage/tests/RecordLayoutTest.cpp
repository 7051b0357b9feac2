/*
 * Checks the HDF5 compound types that the storage create functions build against a table of
 * expected layouts given as plain numbers. Each table row carries a create function, the record
 * size and the members in order; the parametrised test calls the function and walks both member
 * lists in step. That walk sees only the name, offset, class, size and integer sign of a member,
 * so two plain tests at the end look deeper, at the identity of the nested compounds and at the
 * string type of the filter names.
 */
#include "projectstore/storage/ChannelRecord.h"
#include "projectstore/storage/DeviceRecord.h"
#include "projectstore/storage/ElectrodeRecord.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/ResultRecord.h"
#include "projectstore/storage/StatusRecord.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The layouts of the stored records as the file format fixes them: every
// member with its HDF5 class, size, sign and byte offset, and the record
// size.

struct Kind {
    // Separates integers, floats, strings and compounds, but says nothing about what a compound
    // contains or how a string is encoded.
    h5::TypeClass typeClass;
    // Size in bytes of the member's type in memory. Bytes left free before the next member are not
    // part of it; they show only as a jump in the offsets.
    std::size_t size;
    // Compared for Integer members only; for the other classes its value has no effect on the
    // test.
    bool isSigned;
};

// These constants are the cells of the layout table below. Changing one changes what is expected
// of every member that uses it, across all records.
constexpr Kind u64{h5::TypeClass::Integer, 8, false};
constexpr Kind i64{h5::TypeClass::Integer, 8, true};
constexpr Kind i32{h5::TypeClass::Integer, 4, true};
// Differs from i32 in the sign alone, so only the sign check can tell a trigSynchro (u32) from a
// gmt_offset (i32).
constexpr Kind u32{h5::TypeClass::Integer, 4, false};
constexpr Kind u16{h5::TypeClass::Integer, 2, false};
// Has the same three values as hbool, so the test cannot tell the two apart; which of them a table
// row names is information for the reader only.
constexpr Kind u8{h5::TypeClass::Integer, 1, false};
// The true here is never compared, because the sign check skips floats.
constexpr Kind f64{h5::TypeClass::Float, 8, true};
// The native hbool_t: a one-byte unsigned integer.
constexpr Kind hbool{h5::TypeClass::Integer, 1, false};
// A variable-length string: a pointer in memory.
constexpr Kind vlenString{h5::TypeClass::String, sizeof(char*), false};
// The size has to agree with the Project_Result_Polarity_t row: four doubles take 32 bytes and two
// phases of 64 bytes follow, which makes 160.
constexpr Kind polarity{h5::TypeClass::Compound, 160, false};
// Eight doubles of 8 bytes, as in the Project_Result_Phase_t row.
constexpr Kind phase{h5::TypeClass::Compound, 64, false};

// One expected member. The rows of a record must stand in the order in which the built type lists
// its members, as they are matched by position and not by name.
struct Member {
    const char* name;
    Kind kind;
    // Counted in bytes from the start of the record that directly holds the member. Inside a
    // nested compound the count starts again at 0: asc is at 32 in a polarity, hence at 136 + 32 =
    // 168 in a result through pos.
    std::size_t offset;
};

struct RecordLayout {
    // Serves only as the test's name suffix; it is not compared with anything in the built type.
    const char* record;
    // Holds the create function instead of a finished type, so the type is built inside the
    // running test and a failure to build it is reported for that record alone.
    std::function<h5::CompoundType()> build;
    // Given separately because it cannot be derived from the last member: in Project_Electrode_t
    // that member ends at 88 + 1 = 89, yet the record takes 96 bytes.
    std::size_t size;
    std::vector<Member> members;
};

class RecordLayoutTest : public testing::TestWithParam<RecordLayout> {};

// Builds the type once and compares it member by member. An added, dropped, renamed, moved or
// reordered member fails, even if the record size stays the same.
TEST_P(RecordLayoutTest, CompoundHasExactlyTheMembersOffsetsAndSizeOfTheFormat) {
    const h5::CompoundType type = GetParam().build();
    // A wrong size does not end the test, so the members that cause it are still reported below.
    EXPECT_EQ(type.size(), GetParam().size);
    const std::vector<h5::CompoundMember> members = type.members();
    // Must stop the test on a mismatch: the loop runs over the built members and uses the same
    // index in the expected list, which a longer built type would overrun.
    ASSERT_EQ(members.size(), GetParam().members.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
        const Member& expected = GetParam().members[k];
        // Adds the member's name to each failure message of this pass of the loop; without it a
        // wrong offset would show two numbers but not whose they are.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(members[k].name, expected.name);
        EXPECT_EQ(members[k].offset, expected.offset);
        EXPECT_EQ(members[k].type.typeClass(), expected.kind.typeClass);
        EXPECT_EQ(members[k].type.size(), expected.kind.size);
        // HDF5 defines a sign for integer types only, so floats, strings and compounds are left
        // out.
        if (expected.kind.typeClass == h5::TypeClass::Integer) {
            EXPECT_EQ(members[k].type.isSigned(), expected.kind.isSigned);
        }
    }
}

// Where a small member comes before a larger one, the offsets leave a gap that must be kept. In
// Project_Channel_t the one-byte type sits at 56 and rsCheck starts at 64, so bytes 57 to 63
// belong to no member. Result records nest two levels deep: neg starts at 296 and its desc at 296
// + 96 = 392, which ends at 392 + 64 = 456, the size of the whole record.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordLayoutTest,
    testing::Values(
        RecordLayout{
            "Project_Device_t",
            createDeviceType,
            16,
            {{"ID", u64, 0}, {"type", u16, 8}, {"serial", u16, 10}, {"user_serial", u16, 12}}},
        RecordLayout{"Project_Electrode_t",
                     createElectrodeType,
                     96,
                     {{"ID", u64, 0},
                      {"deviceID", u64, 8},
                      {"latitude", f64, 16},
                      {"longitude", f64, 24},
                      {"altitude", f64, 32},
                      {"depth", f64, 40},
                      {"raw_num", u64, 48},
                      {"raw_x", f64, 56},
                      {"raw_y", f64, 64},
                      {"raw_z", f64, 72},
                      {"raw_depth", f64, 80},
                      {"infinity", hbool, 88}}},
        RecordLayout{"Project_Channel_t",
                     createChannelType,
                     104,
                     {{"ID", u64, 0},
                      {"statusID", u64, 8},
                      {"channelIndex", u64, 16},
                      {"AID", u64, 24},
                      {"BID", u64, 32},
                      {"MID", u64, 40},
                      {"NID", u64, 48},
                      {"type", u8, 56},
                      {"rsCheck", f64, 64},
                      {"maxRx", f64, 72},
                      {"gain", f64, 80},
                      {"offset", f64, 88},
                      {"gainIndex", u8, 96},
                      {"ABUsed", hbool, 97},
                      {"MNUsed", hbool, 98},
                      {"gapFiller", hbool, 99}}},
        RecordLayout{"Project_Status_t",
                     createStatusType,
                     328,
                     {{"ID", u64, 0},
                      {"deviceID", u64, 8},
                      {"startIndex", u64, 16},
                      {"gmt_offset", i32, 24},
                      {"multi_tx", i32, 28},
                      {"rx_bat", f64, 32},
                      {"rx_temp", f64, 40},
                      {"tx_bat", f64, 48},
                      {"tx_temp", f64, 56},
                      {"gps_lat", f64, 64},
                      {"gps_long", f64, 72},
                      {"gps_alt", f64, 80},
                      {"local_x", f64, 88},
                      {"local_y", f64, 96},
                      {"sample_time_s", i64, 104},
                      {"start_time_s", i64, 112},
                      {"sample_time_ns", i32, 120},
                      {"start_time_ns", i32, 124},
                      {"n_sample", u64, 128},
                      {"tx_current", f64, 136},
                      {"raw_orientation", f64, 144},
                      {"VAB", f64, 152},
                      {"VABMaxTx", f64, 160},
                      {"spacing", f64, 168},
                      {"trigSynchro", u32, 176},
                      {"trigOffset", u32, 180},
                      {"stackMin", u32, 184},
                      {"stackMax", u32, 188},
                      {"crenErrorRho", f64, 192},
                      {"crenErrorM", f64, 200},
                      {"quadMeasured", i32, 208},
                      {"quadN", i32, 212},
                      {"remoteQuadN", i32, 216},
                      {"gapFillerN", i32, 220},
                      {"injectionMinN", i32, 224},
                      {"skippedQuadN", i32, 228},
                      {"skippedElecN", i32, 232},
                      {"firstQuadId", i32, 236},
                      {"lastQuadId", i32, 240},
                      {"elecN", i32, 244},
                      {"firstElecId", i32, 248},
                      {"lastElecId", i32, 252},
                      {"injectionN", i32, 256},
                      {"samrelN", u32, 260},
                      {"switchFirstElecId", i32, 264},
                      {"switchLastElecId", i32, 268},
                      {"TXVersion", i32, 272},
                      {"RXVersion", i32, 276},
                      {"continuousSurveyMarker", u8, 280},
                      {"computeFilter", u8, 281},
                      {"VMNRequest", u8, 282},
                      {"VABRequest", u8, 283},
                      {"TXRegType", u8, 284},
                      {"timeSet", u8, 285},
                      {"timeMode", u8, 286},
                      {"switchType", u8, 287},
                      {"startSynchro", u8, 288},
                      {"sequenceType", u8, 289},
                      {"remoteType", u8, 290},
                      {"scriptCmdIndex", u8, 291},
                      {"waitRSCheck", u8, 292},
                      {"continuousSurvey", u8, 293},
                      {"continuousSurveyGps", u8, 294},
                      {"copyOrMoveUsb", u8, 295},
                      {"typeOfSyncMultiSeq", u8, 296},
                      {"statRegC", u8, 297},
                      {"statRegI", u8, 298},
                      {"statRegP", u8, 299},
                      {"emergency", hbool, 300},
                      {"overCurrent", hbool, 301},
                      {"openLine", hbool, 302},
                      {"overHeat", hbool, 303},
                      {"lowBat", hbool, 304},
                      {"gainAuto", hbool, 305},
                      {"alarm", hbool, 306},
                      {"shutdownRS", hbool, 307},
                      {"com0", hbool, 308},
                      {"com1", hbool, 309},
                      {"RS485", hbool, 310},
                      {"wifi", hbool, 311},
                      {"gps", hbool, 312},
                      {"lastDataStored", hbool, 313},
                      {"RSCheckStored", hbool, 314},
                      {"RSCheckSaved", hbool, 315},
                      {"TXInAsked", hbool, 316},
                      {"monitoring", hbool, 317},
                      {"batExt", hbool, 318},
                      {"switchError", hbool, 319},
                      {"switchQuosh", hbool, 320},
                      {"TXBatExt", hbool, 321},
                      {"elecDispo", u8, 322},
                      {"TXused", hbool, 323}}},
        RecordLayout{"Project_Result_t",
                     createResultType,
                     456,
                     {{"ID", u64, 0},
                      {"VchanID", u64, 8},
                      {"IchanID", u64, 16},
                      {"Sp", f64, 24},
                      {"stderr_Sp", f64, 32},
                      {"Vdelay", u64, 40},
                      {"Vend", u64, 48},
                      {"Mdelay", u64, 56},
                      {"PPSdesync", i32, 64},
                      {"polarizationType", u8, 68},
                      {"computationType", u8, 69},
                      {"noisy", hbool, 70},
                      {"useIpos", hbool, 71},
                      {"lostPPS", hbool, 72},
                      {"ignore", hbool, 73},
                      {"ignoreM", hbool, 74},
                      {"RXOnly", hbool, 75},
                      {"Voverload", u64, 80},
                      {"Ioverload", u64, 88},
                      {"statFunction", u8, 96},
                      {"injType", u8, 97},
                      {"WaterDepth", f64, 104},
                      {"WaterResistivity", f64, 112},
                      {"SamrelNumber", u32, 120},
                      {"TrigSyncChannel", u32, 124},
                      {"Spacing10cm", u16, 128},
                      {"SounderOffset", u16, 130},
                      {"DelayBeforeAcq", u16, 132},
                      {"pos", polarity, 136},
                      {"neg", polarity, 296}}},
        RecordLayout{"Project_Result_Polarity_t",
                     createResultPolarityType,
                     160,
                     {{"Vp", f64, 0},
                      {"stderr_Vp", f64, 8},
                      {"In", f64, 16},
                      {"stderr_In", f64, 24},
                      {"asc", phase, 32},
                      {"desc", phase, 96}}},
        RecordLayout{"Project_Result_Phase_t",
                     createResultPhaseType,
                     64,
                     {{"M", f64, 0},
                      {"stderr_M", f64, 8},
                      {"colecole_M", f64, 16},
                      {"stderr_colecole_M", f64, 24},
                      {"colecole_c", f64, 32},
                      {"stderr_colecole_c", f64, 40},
                      {"colecole_tau", f64, 48},
                      {"stderr_colecole_tau", f64, 56}}},
        RecordLayout{"Project_Curve_t",
                     createCurveType,
                     64,
                     {{"pos_asc", f64, 0},
                      {"stderr_pos_asc", f64, 8},
                      {"pos_desc", f64, 16},
                      {"stderr_pos_desc", f64, 24},
                      {"neg_asc", f64, 32},
                      {"stderr_neg_asc", f64, 40},
                      {"neg_desc", f64, 48},
                      {"stderr_neg_desc", f64, 56}}},
        RecordLayout{"Project_Polarization_t",
                     createPolarizationType,
                     72,
                     {{"time", u64, 0},
                      {"pos_asc", f64, 8},
                      {"stderr_pos_asc", f64, 16},
                      {"pos_desc", f64, 24},
                      {"stderr_pos_desc", f64, 32},
                      {"neg_asc", f64, 40},
                      {"stderr_neg_asc", f64, 48},
                      {"neg_desc", f64, 56},
                      {"stderr_neg_desc", f64, 64}}},
        RecordLayout{
            "Project_Stack_t", createStackType, 16, {{"value", f64, 0}, {"error", f64, 8}}},
        RecordLayout{"Project_stack_sample_t",
                     createStackSampleType,
                     24,
                     {{"Vstack", u64, 0}, {"Istack", u64, 8}, {"phase", u8, 16}}},
        RecordLayout{"Project_Filter_t",
                     createFilterType,
                     32,
                     {{"scale", u64, 0}, {"name", vlenString, 8}}}),
    [](const testing::TestParamInfo<RecordLayout>& info) {
        // GoogleTest accepts only letters, digits and underscores here and requires unique names,
        // so a new row needs a record name of its own. The device row runs with the suffix
        // /Project_Device_t.
        return std::string(info.param.record);
    });

// The table accepts any compound of 160 or 64 bytes for a polarity or a phase. Here the nested
// types are compared with those that their own create functions build, whose members the table
// checks, so together the two tests cover the result record down to its innermost doubles.
TEST(RecordLayoutTest, NestedPolaritiesAndPhasesAreTheirOwnCompounds) {
    const std::vector<h5::CompoundMember> result = createResultType().members();
    // Positions 28 and 29, counted from 0, are pos and neg, the last two members of the result.
    // They shift if a member is added before them, and the vector's [] does not check its range.
    EXPECT_TRUE(result[28].type == createResultPolarityType());
    EXPECT_TRUE(result[29].type == createResultPolarityType());
    // Hides the Kind constant of the same name for the rest of this test.
    const std::vector<h5::CompoundMember> polarity = createResultPolarityType().members();
    // Positions 4 and 5 are asc and desc, after the four doubles Vp, stderr_Vp, In and stderr_In.
    EXPECT_TRUE(polarity[4].type == createResultPhaseType());
    EXPECT_TRUE(polarity[5].type == createResultPhaseType());
}

// Covers what Kind cannot express about the name member, which is at position 1, after scale.
TEST(RecordLayoutTest, FilterNamesAreUtf8Strings) {
    const std::vector<h5::CompoundMember> filter = createFilterType().members();
    // Class and size do not settle this: a fixed string of 8 characters is also of class String
    // and, where pointers take 8 bytes, has the same size as a variable-length one.
    EXPECT_TRUE(filter[1].type.isVariableLengthString());
    // The character set is a property of its own in HDF5. Its standard C string type is marked as
    // ASCII, so a string type derived from it reports UTF-8 only if that was set explicitly. The
    // wrapper's id goes straight to the C library for this query.
    EXPECT_EQ(H5Tget_cset(filter[1].type.id()), H5T_CSET_UTF8);
}

} // namespace
