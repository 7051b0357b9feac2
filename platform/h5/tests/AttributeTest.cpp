/*
 * Checks that attributes written through the h5 wrapper come back from the file with the same
 * value, type and shape, and that mismatched access throws h5::AttributeException. The fixture
 * creates a fresh file with one group, and the tests write through that group. They then look at
 * the result either through the same group or through a second, read-only opening of the path. The
 * parameterized suite covers the kinds of value, and the single tests cover replacing, deleting,
 * looking up and refused conversions.
 */
#include "platform/h5/Attribute.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/TemporaryDirectory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

class AttributeTest : public testing::Test {
protected:
    // Members are initialized in the order they are declared and each one is built from the one
    // before it, so they can't be reordered. Destruction runs backwards, so the group and file
    // handles go before the folder object.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "attributes.h5";
    h5::File m_file = h5::File::create(m_path, h5::FileCreationProperties());
    h5::Group m_group = m_file.createGroup("g");

    // The attribute as a fresh reader of the file sees it.
    h5::Attribute reopened(const std::string& name) {
        // The writing handle stays open while the path is opened a second time, so pending changes
        // are pushed out first. The File and Group of the next line are temporaries that are gone
        // once this returns, so callers rely on the attribute outliving them.
        m_file.flush();
        return h5::File::open(m_path, h5::File::Access::ReadOnly).group("g").attribute(name);
    }
};

// One case of the suite. The name is used to look the attribute up again, so it must equal the one
// inside create. It also ends the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct Stored {
    const char* name;
    std::function<void(h5::Group&)> create;
    std::function<void(const h5::Attribute&)> expectValue;
    h5::TypeClass typeClass;
    std::size_t typeSize; // 0 for a variable-length string
    std::uint64_t elements;
};

class StoredAttributeTest : public AttributeTest, public testing::WithParamInterface<Stored> {};

TEST_P(StoredAttributeTest, ReadsBackWithItsTypeAndShape) {
    GetParam().create(m_group);
    const h5::Attribute attribute = reopened(GetParam().name);
    GetParam().expectValue(attribute);
    EXPECT_EQ(attribute.type().typeClass(), GetParam().typeClass);
    // The size of a variable-length string type says nothing about the text it holds, so 0 selects
    // a check of the kind of string instead.
    if (GetParam().typeSize == 0) {
        EXPECT_TRUE(attribute.type().isVariableLengthString());
    } else {
        EXPECT_EQ(attribute.type().size(), GetParam().typeSize);
    }
    EXPECT_EQ(attribute.space().elementCount(), GetParam().elements);
}

// The bytes are escaped so that the encoding of the source file doesn't matter. A hex escape
// swallows any hex digits that follow it, so the character after one must not be a digit or a
// letter from a to f.
const std::string s_utf8 = "\xc3\x89lectrode \xc3\x9f \xe9\x9b\xbb\xe6\xa5\xb5";

INSTANTIATE_TEST_SUITE_P(
    Values, StoredAttributeTest,
    testing::Values(
        Stored{"next_id",
               [](h5::Group& g) {
                   // The largest value sets all 64 bits, so a detour through a signed, narrower or
                   // floating-point type would show.
                   g.createAttribute<std::uint64_t>("next_id",
                                                    std::numeric_limits<std::uint64_t>::max());
               },
               [](const h5::Attribute& a) {
                   EXPECT_EQ(a.read<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
               },
               h5::TypeClass::Integer, 8, 1},
        Stored{"unit", [](h5::Group& g) { g.createAttribute<std::uint8_t>("unit", 255); },
               [](const h5::Attribute& a) { EXPECT_EQ(a.read<std::uint8_t>(), 255); },
               h5::TypeClass::Integer, 1, 1},
        Stored{"orientation",
               [](h5::Group& g) { g.createAttribute<double>("orientation", -12.625); },
               [](const h5::Attribute& a) { EXPECT_EQ(a.read<double>(), -12.625); },
               h5::TypeClass::Float, 8, 1},
        Stored{"origin",
               [](h5::Group& g) {
                   // An array is stored as three elements of 8 bytes, not as one element of 24.
                   // The values are exact in binary, so they can be compared without a tolerance.
                   g.createAttribute<std::array<double, 3>>("origin", {45.5, -1.25, 312.0});
               },
               [](const h5::Attribute& a) {
                   // The extra parentheses keep the comma of the template arguments from splitting
                   // the macro's arguments.
                   EXPECT_EQ((a.read<std::array<double, 3>>()),
                             (std::array<double, 3>{45.5, -1.25, 312.0}));
               },
               h5::TypeClass::Float, 8, 3},
        Stored{"utf8", [](h5::Group& g) { g.createAttribute<std::string>("utf8", s_utf8); },
               [](const h5::Attribute& a) { EXPECT_EQ(a.read<std::string>(), s_utf8); },
               h5::TypeClass::String, 0, 1},
        Stored{"empty", [](h5::Group& g) { g.createAttribute<std::string>("empty", ""); },
               [](const h5::Attribute& a) { EXPECT_EQ(a.read<std::string>(), ""); },
               h5::TypeClass::String, 0, 1}),
    [](const testing::TestParamInfo<Stored>& info) { return info.param.name; });

TEST_F(AttributeTest, WritingReplacesTheValue) {
    h5::Attribute attribute = m_group.createAttribute<std::uint64_t>("next_id", 1);
    attribute.write<std::uint64_t>(2);
    m_group.createAttribute<std::string>("file", "a").write<std::string>("b");
    EXPECT_EQ(reopened("next_id").read<std::uint64_t>(), 2u);
    EXPECT_EQ(reopened("file").read<std::string>(), "b");
}

TEST_F(AttributeTest, HasAttributeAnswersWithoutFailing) {
    m_group.createAttribute<std::uint64_t>("version", 0);
    EXPECT_TRUE(m_group.hasAttribute("version"));
    EXPECT_FALSE(m_group.hasAttribute("next_id"));
}

TEST_F(AttributeTest, ADeletedAttributeIsGoneForEveryReader) {
    m_group.createAttribute<std::uint64_t>("StackNSampleV", 100);
    m_group.createAttribute<std::uint64_t>("StackNSampleI", 80);
    m_group.deleteAttribute("StackNSampleV");
    EXPECT_FALSE(m_group.hasAttribute("StackNSampleV"));
    // Deleting is strict where hasAttribute is not: a name that is already gone throws.
    EXPECT_THROW(m_group.deleteAttribute("StackNSampleV"), h5::AttributeException);
    EXPECT_EQ(reopened("StackNSampleI").read<std::uint64_t>(), 80u);
    EXPECT_THROW(reopened("StackNSampleV"), h5::AttributeException);
}

// The number of values must match exactly in both directions: three stored values don't shrink to
// one, and one doesn't fill an array of three. Writing follows the same rule.
TEST_F(AttributeTest, AReadOfAnotherNumberOfValuesIsRefused) {
    m_group.createAttribute<std::array<double, 3>>("origin", {1, 2, 3});
    m_group.createAttribute<double>("orientation", 4);
    EXPECT_THROW(m_group.attribute("origin").read<double>(), h5::AttributeException);
    using Three = std::array<double, 3>;
    EXPECT_THROW(m_group.attribute("orientation").read<Three>(), h5::AttributeException);
    EXPECT_THROW(m_group.attribute("origin").write<std::uint64_t>(1), h5::AttributeException);
}

TEST_F(AttributeTest, AStringIsNotReadAsANumberNorANumberAsAString) {
    m_group.createAttribute<std::string>("name", "abc");
    m_group.createAttribute<std::uint64_t>("number", 7);
    EXPECT_THROW(m_group.attribute("name").read<std::uint64_t>(), h5::AttributeException);
    EXPECT_THROW(m_group.attribute("number").read<std::string>(), h5::AttributeException);
}

TEST_F(AttributeTest, AFixedLengthStringIsRefused) {
    // Written by another program: a fixed-length string of 4 bytes.
    const hid_t type = H5Tcopy(H5T_C_S1);
    // All four bytes are taken by text, which leaves no room for a terminating NUL. The wrapper
    // itself creates strings of variable length, so this attribute is made with HDF5 calls, and
    // its raw handles have to be closed by hand.
    H5Tset_size(type, 4);
    const hid_t space = H5Screate(H5S_SCALAR);
    const hid_t attribute =
        H5Acreate2(m_group.id(), "fixed", type, space, H5P_DEFAULT, H5P_DEFAULT);
    H5Awrite(attribute, type, "abcd");
    H5Aclose(attribute);
    H5Sclose(space);
    H5Tclose(type);
    EXPECT_THROW(m_group.attribute("fixed").read<std::string>(), h5::AttributeException);
}

} // namespace
