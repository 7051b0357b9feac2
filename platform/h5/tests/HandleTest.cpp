/*
 * Checks what keeps an HDF5 object alive: handles that are copied, moved or outlive their file's
 * handle, and links that are added or removed. Lifetimes are steered with blocks and
 * std::optional, so that a given handle ends at a chosen point. Where the stored state matters,
 * the path is opened again after the last handle has gone.
 */
#include "platform/h5/DataSet.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class HandleTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "handles.h5";
};

TEST_F(HandleTest, ACopyKeepsTheObjectAfterTheOriginalIsGone) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    // The optional lets the original handle end before the copy does.
    std::optional<h5::Group> original = file.createGroup("g");
    const h5::Group copy = *original;
    original.reset();
    // Asking for an attribute needs an open object, so this answers only if the copy has a hold of
    // its own.
    EXPECT_FALSE(copy.hasAttribute("a"));
    EXPECT_TRUE(file.exists("g"));
}

TEST_F(HandleTest, ADataSetKeepsItsFileOpenAndWritable) {
    std::optional<h5::DataSet> dataSet;
    {
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        dataSet =
            file.createDataSet("d", h5::DataType::uint64(), h5::DataSpace::fixedRows(3),
                               h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
    }
    const std::vector<std::uint64_t> values{4, 5, 6};
    // The File handle ended with the block above; the dataset's hold alone keeps the file open for
    // this write.
    dataSet->write<std::uint64_t>(0, values, h5::DataType::uint64());
    // Drops the last hold, so that the file is closed before it is opened again to read.
    dataSet.reset();
    const h5::File reopened = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_EQ(reopened.dataSet("d").read<std::uint64_t>(0, 3, h5::DataType::uint64()), values);
}

TEST_F(HandleTest, AnUnlinkedDataSetLivesOnlyWhileAHandleHoldsIt) {
    {
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        h5::DataSet dataSet =
            file.createDataSet("g/d", h5::DataType::uint64(), h5::DataSpace::fixedRows(2),
                               h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
        // Removes the only link to the dataset. HDF5 frees the object when its last open handle
        // closes, so the write and read below still work.
        file.group("g").unlink("d");
        EXPECT_FALSE(file.exists("g/d"));
        const std::vector<std::uint64_t> values{1, 2};
        dataSet.write<std::uint64_t>(0, values, h5::DataType::uint64());
        EXPECT_EQ(dataSet.read<std::uint64_t>(0, 2, h5::DataType::uint64()), values);
    }
    const h5::File reopened = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_TRUE(reopened.exists("g"));
    EXPECT_FALSE(reopened.exists("g/d"));
}

TEST_F(HandleTest, ALinkGivesTheObjectASecondNameThatOutlivesTheFirst) {
    {
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        const h5::DataSet dataSet =
            file.createDataSet("g/d", h5::DataType::uint64(), h5::DataSpace::fixedRows(2),
                               h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
        // Gives the object a second link before the first is removed; in the other order, the
        // dataset would be left without a name once its handle closed.
        file.link(dataSet, "renamed");
        file.group("g").unlink("d");
    }
    const h5::File reopened = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_FALSE(reopened.exists("g/d"));
    EXPECT_EQ(reopened.dataSet("renamed").rows(), 2u);
}

TEST_F(HandleTest, MemberNamesListEveryLinkOfAGroupByName) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    EXPECT_TRUE(file.memberNames().empty());
    for (const char* name : {"17", "3", "b/c", "a"})
        file.createGroup(name);
    // Names sort as strings, not as numbers or by creation: "17" comes before "3", and digits
    // before letters. "b/c" adds only "b" here, as "c" is a member of "b".
    EXPECT_EQ(file.memberNames(), (std::vector<std::string>{"17", "3", "a", "b"}));
    EXPECT_EQ(file.group("b").memberNames(), std::vector<std::string>{"c"});
}

TEST_F(HandleTest, AMovedHandleLeavesAnInvalidOne) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    h5::Group group = file.createGroup("g");
    // A move hands the hold over, where a copy would add one, so only the new handle may remain
    // valid.
    const h5::Group moved = std::move(group);
    EXPECT_FALSE(
        group.isValid()); // NOLINT(bugprone-use-after-move): the moved-from state is tested
    EXPECT_TRUE(moved.isValid());
}

} // namespace
