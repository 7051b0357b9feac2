/*
 * Describes five record layouts as compound types, by member name, value kind, byte offset and
 * record size. Four of them take their offsets and sizes from the C++ structs, so the types follow
 * the rows as they lie in memory, and the assertions stop the build when such a struct changes its
 * layout. The filter layout uses fixed numbers instead, because its struct holds a std::string.
 */
#include "projectstore/storage/ResultDataRecords.h"

#include <cstddef>
#include <utility>
#include <vector>

// Eight doubles without gaps make 8 * 8 = 64 bytes. Reordering or adding a member fails to compile
// here instead of silently changing the type built from the struct.
static_assert(sizeof(Project_Curve_t) == 64);
static_assert(offsetof(Project_Curve_t, pos_asc) == 0);
static_assert(offsetof(Project_Curve_t, stderr_pos_asc) == 8);
static_assert(offsetof(Project_Curve_t, pos_desc) == 16);
static_assert(offsetof(Project_Curve_t, stderr_pos_desc) == 24);
static_assert(offsetof(Project_Curve_t, neg_asc) == 32);
static_assert(offsetof(Project_Curve_t, stderr_neg_asc) == 40);
static_assert(offsetof(Project_Curve_t, neg_desc) == 48);
static_assert(offsetof(Project_Curve_t, stderr_neg_desc) == 56);
// The leading 8-byte time shifts the eight doubles, so the record takes 8 + 64 = 72 bytes.
static_assert(sizeof(Project_Polarization_t) == 72);
static_assert(offsetof(Project_Polarization_t, time) == 0);
static_assert(offsetof(Project_Polarization_t, pos_asc) == 8);
static_assert(offsetof(Project_Polarization_t, stderr_pos_asc) == 16);
static_assert(offsetof(Project_Polarization_t, pos_desc) == 24);
static_assert(offsetof(Project_Polarization_t, stderr_pos_desc) == 32);
static_assert(offsetof(Project_Polarization_t, neg_asc) == 40);
static_assert(offsetof(Project_Polarization_t, stderr_neg_asc) == 48);
static_assert(offsetof(Project_Polarization_t, neg_desc) == 56);
static_assert(offsetof(Project_Polarization_t, stderr_neg_desc) == 64);
static_assert(sizeof(Project_Stack_t) == 16);
static_assert(offsetof(Project_Stack_t, value) == 0);
static_assert(offsetof(Project_Stack_t, error) == 8);
static_assert(sizeof(Project_stack_sample_t) == 24);
static_assert(offsetof(Project_stack_sample_t, Vstack) == 0);
static_assert(offsetof(Project_stack_sample_t, Istack) == 8);
static_assert(offsetof(Project_stack_sample_t, phase) == 16);

namespace {

constexpr std::size_t s_filter_record_size = 32;
constexpr std::size_t s_filter_name_offset = 8;

// The eight value and error members of a curve sample, from `first` on.
std::vector<h5::CompoundMember> curveMembers(std::size_t first) {
    // The name order must match the member order of both structs, since each offset is derived
    // from the position in this list: with `first` 8, pos_asc lands at 8 and stderr_neg_desc at
    // 64. A swapped name would label another member's values.
    std::vector<h5::CompoundMember> members;
    for (const char* name : {"pos_asc", "stderr_pos_asc", "pos_desc", "stderr_pos_desc", "neg_asc",
                             "stderr_neg_asc", "neg_desc", "stderr_neg_desc"}) {
        members.push_back({name, h5::DataType::float64(), first});
        first += sizeof(double);
    }
    return members;
}

} // namespace

h5::CompoundType createCurveType() {
    return h5::CompoundType(curveMembers(offsetof(Project_Curve_t, pos_asc)),
                            sizeof(Project_Curve_t));
}

h5::CompoundType createPolarizationType() {
    std::vector<h5::CompoundMember> members{
        {"time", h5::DataType::uint64(), offsetof(Project_Polarization_t, time)}};
    // The loop keeps the returned temporary vector alive, so its members can be moved out.
    for (h5::CompoundMember& member : curveMembers(offsetof(Project_Polarization_t, pos_asc)))
        members.push_back(std::move(member));
    return h5::CompoundType(members, sizeof(Project_Polarization_t));
}

h5::CompoundType createStackType() {
    return h5::CompoundType({{"value", h5::DataType::float64(), offsetof(Project_Stack_t, value)},
                             {"error", h5::DataType::float64(), offsetof(Project_Stack_t, error)}},
                            sizeof(Project_Stack_t));
}

h5::CompoundType createStackSampleType() {
    using S = Project_stack_sample_t;
    // The phase is described as one byte at 16, yet the record size is sizeof(S), 24, so that
    // consecutive rows in an array are stepped over correctly.
    return h5::CompoundType({{"Vstack", h5::DataType::uint64(), offsetof(S, Vstack)},
                             {"Istack", h5::DataType::uint64(), offsetof(S, Istack)},
                             {"phase", h5::DataType::uint8(), offsetof(S, phase)}},
                            sizeof(S));
}

h5::CompoundType createFilterType() {
    return h5::CompoundType({{"scale", h5::DataType::uint64(), 0},
                             {"name", h5::DataType::utf8String(), s_filter_name_offset}},
                            s_filter_record_size);
}
