/*
 * Pins the byte layout of the three result records at compile time and builds the HDF5 compound
 * types that describe them member by member. The types nest: the phase compound goes twice into
 * the polarity compound, which goes twice into the row compound, so each builder calls the one
 * below it. Offsets come from offsetof, so the compounds follow the structs, while the asserts
 * stop the build when a struct moves away from the fixed numbers. The asserts don't look at the
 * member lists: a member left out of a list still compiles but is not described to the file.
 */
#include "projectstore/storage/ResultRecord.h"

#include <cstddef>

// Eight doubles of 8 bytes fill the 64 bytes exactly, so there is no padding, and an added or
// resized member fails here.
static_assert(sizeof(Project_Result_Phase_t) == 64);
static_assert(offsetof(Project_Result_Phase_t, M) == 0);
static_assert(offsetof(Project_Result_Phase_t, stderr_M) == 8);
static_assert(offsetof(Project_Result_Phase_t, colecole_M) == 16);
static_assert(offsetof(Project_Result_Phase_t, stderr_colecole_M) == 24);
static_assert(offsetof(Project_Result_Phase_t, colecole_c) == 32);
static_assert(offsetof(Project_Result_Phase_t, stderr_colecole_c) == 40);
static_assert(offsetof(Project_Result_Phase_t, colecole_tau) == 48);
static_assert(offsetof(Project_Result_Phase_t, stderr_colecole_tau) == 56);

// Four doubles take 32 bytes and two phases 2 * 64, which gives 160 without padding.
static_assert(sizeof(Project_Result_Polarity_t) == 160);
static_assert(offsetof(Project_Result_Polarity_t, Vp) == 0);
static_assert(offsetof(Project_Result_Polarity_t, stderr_Vp) == 8);
static_assert(offsetof(Project_Result_Polarity_t, In) == 16);
static_assert(offsetof(Project_Result_Polarity_t, stderr_In) == 24);
static_assert(offsetof(Project_Result_Polarity_t, asc) == 32);
// The second phase follows the first directly: 32 + 64 = 96.
static_assert(offsetof(Project_Result_Polarity_t, desc) == 96);

// The last member ends at 296 + 160 = 456, already a multiple of 8, so no padding follows it.
static_assert(sizeof(Project_Result_t) == 456);
static_assert(offsetof(Project_Result_t, ID) == 0);
static_assert(offsetof(Project_Result_t, VchanID) == 8);
static_assert(offsetof(Project_Result_t, IchanID) == 16);
static_assert(offsetof(Project_Result_t, Sp) == 24);
static_assert(offsetof(Project_Result_t, stderr_Sp) == 32);
static_assert(offsetof(Project_Result_t, Vdelay) == 40);
static_assert(offsetof(Project_Result_t, Vend) == 48);
static_assert(offsetof(Project_Result_t, Mdelay) == 56);
static_assert(offsetof(Project_Result_t, PPSdesync) == 64);
static_assert(offsetof(Project_Result_t, polarizationType) == 68);
// One byte after polarizationType, which holds only while that enum has a one-byte underlying
// type; the uint8 member in createResultType relies on the same size.
static_assert(offsetof(Project_Result_t, computationType) == 69);
// The six flags take one byte each, 70 to 75, and are described as booleans in the compound.
static_assert(offsetof(Project_Result_t, noisy) == 70);
static_assert(offsetof(Project_Result_t, useIpos) == 71);
static_assert(offsetof(Project_Result_t, lostPPS) == 72);
static_assert(offsetof(Project_Result_t, ignore) == 73);
static_assert(offsetof(Project_Result_t, ignoreM) == 74);
static_assert(offsetof(Project_Result_t, RXOnly) == 75);
// RXOnly ends at 76, and a 64-bit member needs an offset divisible by 8, so this one moves up to
// 80.
static_assert(offsetof(Project_Result_t, Voverload) == 80);
static_assert(offsetof(Project_Result_t, Ioverload) == 88);
static_assert(offsetof(Project_Result_t, statFunction) == 96);
static_assert(offsetof(Project_Result_t, injType) == 97);
// The two one-byte enums before it end at 98; the alignment of a double moves it to 104.
static_assert(offsetof(Project_Result_t, WaterDepth) == 104);
static_assert(offsetof(Project_Result_t, WaterResistivity) == 112);
static_assert(offsetof(Project_Result_t, SamrelNumber) == 120);
static_assert(offsetof(Project_Result_t, TrigSyncChannel) == 124);
// Three 16-bit members start here and end at 134, two bytes short of the next multiple of 8.
static_assert(offsetof(Project_Result_t, Spacing10cm) == 128);
static_assert(offsetof(Project_Result_t, SounderOffset) == 130);
static_assert(offsetof(Project_Result_t, DelayBeforeAcq) == 132);
static_assert(offsetof(Project_Result_t, pos) == 136);
// Offsets add up through the nesting: colecole_tau of the descending phase of neg lies at 296 + 96
// + 48 = 440 in the row.
static_assert(offsetof(Project_Result_t, neg) == 296);

h5::CompoundType createResultPhaseType() {
    using h5::DataType;
    using F = Project_Result_Phase_t;
    // The names given here are the member names in the file and need not follow the C++ names;
    // changing one changes the file format even though the asserts still pass.
    return h5::CompoundType(
        {{"M", DataType::float64(), offsetof(F, M)},
         {"stderr_M", DataType::float64(), offsetof(F, stderr_M)},
         {"colecole_M", DataType::float64(), offsetof(F, colecole_M)},
         {"stderr_colecole_M", DataType::float64(), offsetof(F, stderr_colecole_M)},
         {"colecole_c", DataType::float64(), offsetof(F, colecole_c)},
         {"stderr_colecole_c", DataType::float64(), offsetof(F, stderr_colecole_c)},
         {"colecole_tau", DataType::float64(), offsetof(F, colecole_tau)},
         {"stderr_colecole_tau", DataType::float64(), offsetof(F, stderr_colecole_tau)}},
        sizeof(F));
}

h5::CompoundType createResultPolarityType() {
    using h5::DataType;
    using P = Project_Result_Polarity_t;
    const h5::CompoundType phase = createResultPhaseType();
    // Both phases use the one compound built above, told apart only by their offset.
    return h5::CompoundType({{"Vp", DataType::float64(), offsetof(P, Vp)},
                             {"stderr_Vp", DataType::float64(), offsetof(P, stderr_Vp)},
                             {"In", DataType::float64(), offsetof(P, In)},
                             {"stderr_In", DataType::float64(), offsetof(P, stderr_In)},
                             {"asc", phase, offsetof(P, asc)},
                             {"desc", phase, offsetof(P, desc)}},
                            sizeof(P));
}

h5::CompoundType createResultType() {
    using h5::DataType;
    using R = Project_Result_t;
    const h5::CompoundType polarity = createResultPolarityType();
    // Each file type must have the width of its C++ member, since the compound reads and writes
    // the struct's memory directly: the enums go as uint8, PPSdesync as the signed int32. The
    // total size passed last includes the padding, so that consecutive rows in a vector are
    // stepped over correctly.
    return h5::CompoundType(
        {{"ID", DataType::uint64(), offsetof(R, ID)},
         {"VchanID", DataType::uint64(), offsetof(R, VchanID)},
         {"IchanID", DataType::uint64(), offsetof(R, IchanID)},
         {"Sp", DataType::float64(), offsetof(R, Sp)},
         {"stderr_Sp", DataType::float64(), offsetof(R, stderr_Sp)},
         {"Vdelay", DataType::uint64(), offsetof(R, Vdelay)},
         {"Vend", DataType::uint64(), offsetof(R, Vend)},
         {"Mdelay", DataType::uint64(), offsetof(R, Mdelay)},
         {"PPSdesync", DataType::int32(), offsetof(R, PPSdesync)},
         {"polarizationType", DataType::uint8(), offsetof(R, polarizationType)},
         {"computationType", DataType::uint8(), offsetof(R, computationType)},
         {"noisy", DataType::boolean(), offsetof(R, noisy)},
         {"useIpos", DataType::boolean(), offsetof(R, useIpos)},
         {"lostPPS", DataType::boolean(), offsetof(R, lostPPS)},
         {"ignore", DataType::boolean(), offsetof(R, ignore)},
         {"ignoreM", DataType::boolean(), offsetof(R, ignoreM)},
         {"RXOnly", DataType::boolean(), offsetof(R, RXOnly)},
         {"Voverload", DataType::uint64(), offsetof(R, Voverload)},
         {"Ioverload", DataType::uint64(), offsetof(R, Ioverload)},
         {"statFunction", DataType::uint8(), offsetof(R, statFunction)},
         {"injType", DataType::uint8(), offsetof(R, injType)},
         {"WaterDepth", DataType::float64(), offsetof(R, WaterDepth)},
         {"WaterResistivity", DataType::float64(), offsetof(R, WaterResistivity)},
         {"SamrelNumber", DataType::uint32(), offsetof(R, SamrelNumber)},
         {"TrigSyncChannel", DataType::uint32(), offsetof(R, TrigSyncChannel)},
         {"Spacing10cm", DataType::uint16(), offsetof(R, Spacing10cm)},
         {"SounderOffset", DataType::uint16(), offsetof(R, SounderOffset)},
         {"DelayBeforeAcq", DataType::uint16(), offsetof(R, DelayBeforeAcq)},
         {"pos", polarity, offsetof(R, pos)},
         {"neg", polarity, offsetof(R, neg)}},
        sizeof(R));
}
