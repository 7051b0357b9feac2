/*
 * Checks how compound types lay out their members, how they compare, and how members are looked up
 * by name. One suite lets the wrapper choose the offsets and compares them with a table. The
 * single tests give offsets and total size explicitly, and one of them sends such a layout through
 * a dataset and back. Wrong names and types that are not compound must throw
 * h5::DataTypeException.
 */
#include "platform/h5/CompoundType.h"

#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// A layout case, where offsets holds one entry for each member in the same order. Members carry a
// function that makes the type, so no HDF5 type is created until the test body calls it.
struct Alignment {
    const char* name;
    std::vector<std::pair<std::string, std::function<h5::DataType()>>> members;
    std::vector<std::size_t> offsets;
    std::size_t size;
};

class NaturalAlignmentTest : public testing::TestWithParam<Alignment> {};

TEST_P(NaturalAlignmentTest, PlacesEachMemberAtAMultipleOfItsSize) {
    std::vector<std::pair<std::string, h5::DataType>> members;
    for (const auto& [name, type] : GetParam().members)
        members.emplace_back(name, type());
    const h5::CompoundType compound = h5::CompoundType::naturallyAligned(members);
    const std::vector<h5::CompoundMember> placed = compound.members();
    // This has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // k.
    ASSERT_EQ(placed.size(), GetParam().offsets.size());
    for (std::size_t k = 0; k < placed.size(); ++k) {
        EXPECT_EQ(placed[k].name, GetParam().members[k].first);
        EXPECT_EQ(placed[k].offset, GetParam().offsets[k]) << placed[k].name;
    }
    EXPECT_EQ(compound.size(), GetParam().size);
}

// Each offset is rounded up to a multiple of the member's own size, and the total to a multiple of
// the largest one. In MixedWidths, b takes byte 0, i moves from 1 to 4, s starts at 8 and ends at
// 10, and the size becomes 12. Without that last step, records in an array would put i off its
// boundary.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NaturalAlignmentTest,
    testing::Values(Alignment{"FlagThenDoubles",
                              {{"pps", h5::DataType::boolean},
                               {"chan_5", h5::DataType::float64},
                               {"chan_0", h5::DataType::float64}},
                              {0, 8, 16},
                              24},
                    Alignment{"Flags",
                              {{"a", h5::DataType::boolean},
                               {"b", h5::DataType::boolean},
                               {"c", h5::DataType::boolean}},
                              {0, 1, 2},
                              3},
                    Alignment{"ShortThenWord",
                              {{"s", h5::DataType::uint16}, {"w", h5::DataType::uint64}},
                              {0, 8},
                              16},
                    Alignment{"MixedWidths",
                              {{"b", h5::DataType::uint8},
                               {"i", h5::DataType::int32},
                               {"s", h5::DataType::uint16}},
                              {0, 4, 8},
                              12},
                    Alignment{"WordThenFlagRoundsUp",
                              {{"ID", h5::DataType::uint64}, {"flag", h5::DataType::uint8}},
                              {0, 8},
                              16}),
    [](const testing::TestParamInfo<Alignment>& info) { return info.param.name; });

TEST(CompoundTypeTest, ExplicitLayoutKeepsOffsetsAndPaddingAcrossAFile) {
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "t.h5", h5::FileCreationProperties());
    // The layout is looser than natural alignment would make it. The inner record uses 8 of its 16
    // bytes. The outer one leaves bytes 8 to 9, 12 to 23 and 40 to 47 free, and a type that was
    // packed on its way to the file would lose them.
    const h5::CompoundType inner({{"x", h5::DataType::float64(), 0}}, 16);
    const h5::CompoundType record({{"ID", h5::DataType::uint64(), 0},
                                   {"kind", h5::DataType::uint16(), 10},
                                   {"inner", inner, 24}},
                                  48);
    const h5::DataSet dataSet =
        file.createDataSet("d", record, h5::DataSpace::fixedRows(1),
                           h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
    // The dataset reports a general type, and wrapping it as a compound gives access to its
    // members.
    const h5::CompoundType stored(dataSet.storedType());
    EXPECT_EQ(stored.size(), 48u);
    EXPECT_TRUE(stored == record);
    const std::vector<h5::CompoundMember> members = stored.members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1].name, "kind");
    EXPECT_EQ(members[1].offset, 10u);
    EXPECT_EQ(members[1].type.size(), 2u);
    EXPECT_FALSE(members[1].type.isSigned());
    EXPECT_EQ(members[2].type.typeClass(), h5::TypeClass::Compound);
    // A nested member also comes back as a general type and has to be wrapped again before its own
    // members can be listed.
    EXPECT_EQ(h5::CompoundType(members[2].type).members().front().name, "x");
}

// Names are compared with their case, so "ID" and "id" differ. The padded type has the same member
// at the same offset and differs only in its total size, 16 bytes against 8.
TEST(CompoundTypeTest, TypesWithOtherNamesOrOffsetsDiffer) {
    const h5::CompoundType a({{"ID", h5::DataType::uint64(), 0}}, 8);
    const h5::CompoundType renamed({{"id", h5::DataType::uint64(), 0}}, 8);
    const h5::CompoundType padded({{"ID", h5::DataType::uint64(), 0}}, 16);
    EXPECT_TRUE(a == h5::CompoundType({{"ID", h5::DataType::uint64(), 0}}, 8));
    EXPECT_FALSE(a == renamed);
    EXPECT_FALSE(a == padded);
}

TEST(CompoundTypeTest, HasMemberAnswersWithoutFailing) {
    const h5::CompoundType a({{"ID", h5::DataType::uint64(), 0}}, 8);
    EXPECT_TRUE(a.hasMember("ID"));
    EXPECT_FALSE(a.hasMember("serial"));
}

TEST(CompoundTypeTest, AMemberTypeIsFoundByName) {
    // In memory a variable-length string is a pointer, so name takes the 8 bytes after scale and
    // the record has 16.
    const h5::CompoundType a(
        {{"scale", h5::DataType::uint64(), 0}, {"name", h5::DataType::utf8String(), 8}}, 16);
    EXPECT_TRUE(a.memberType("name").isVariableLengthString());
    EXPECT_EQ(a.memberType("scale").typeClass(), h5::TypeClass::Integer);
    // Lookup is case-sensitive, and a name that isn't found throws, where hasMember would answer
    // false.
    EXPECT_THROW(a.memberType("Name"), h5::DataTypeException);
}

TEST(CompoundTypeTest, ANonCompoundIsRefused) {
    EXPECT_THROW(h5::CompoundType{h5::DataType::uint64()}, h5::DataTypeException);
}

} // namespace
