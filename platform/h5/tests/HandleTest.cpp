#include "platform/h5/DataSet.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class HandleTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "handles.h5";
};

TEST_F(HandleTest, ACopyKeepsTheObjectAfterTheOriginalIsGone) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    std::optional<h5::Group> original = file.createGroup("g");
    const h5::Group copy = *original;
    original.reset();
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
    dataSet->write<std::uint64_t>(0, values, h5::DataType::uint64());
    dataSet.reset();
    const h5::File reopened = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_EQ(reopened.dataSet("d").read<std::uint64_t>(0, 3, h5::DataType::uint64()), values);
}

TEST_F(HandleTest, AMovedHandleLeavesAnInvalidOne) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    h5::Group group = file.createGroup("g");
    const h5::Group moved = std::move(group);
    EXPECT_FALSE(
        group.isValid()); // NOLINT(bugprone-use-after-move): the moved-from state is tested
    EXPECT_TRUE(moved.isValid());
}

} // namespace
