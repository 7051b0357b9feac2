#include "platform/h5/File.h"

#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/Group.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

h5::FileCreationProperties persistentFreeSpace() {
    h5::FileCreationProperties properties;
    properties.setFileSpaceStrategy({H5F_FSPACE_STRATEGY_FSM_AGGR, true, 1});
    return properties;
}

class FileTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "file.h5";
};

TEST_F(FileTest, OpenOrCreateMakesANewFileWithTheCreationProperties) {
    h5::File::openOrCreate(m_path, persistentFreeSpace());
    const h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_EQ(file.creationProperties().fileSpaceStrategy(),
              (h5::FileSpaceStrategy{H5F_FSPACE_STRATEGY_FSM_AGGR, true, 1}));
}

TEST_F(FileTest, OpenOrCreateOpensAnExistingFileWithoutTruncatingIt) {
    h5::File::create(m_path, h5::FileCreationProperties()).createGroup("kept");
    h5::File file = h5::File::openOrCreate(m_path, persistentFreeSpace());
    EXPECT_TRUE(file.exists("kept"));
    EXPECT_EQ(file.creationProperties().fileSpaceStrategy().persist, false);
    file.createGroup("added"); // opened for writing
}

TEST_F(FileTest, AFileKnowsThePathItWasOpenedWith) {
    EXPECT_EQ(h5::File::create(m_path, h5::FileCreationProperties()).name(), m_path.string());
    EXPECT_EQ(h5::File::open(m_path, h5::File::Access::ReadOnly).name(), m_path.string());
}

TEST_F(FileTest, AnExistingFileIsNeverReplaced) {
    testsupport::writeFileBytes(m_path, "not an HDF5 file");
    EXPECT_THROW(h5::File::create(m_path, h5::FileCreationProperties()), h5::FileException);
    try {
        h5::File::openOrCreate(m_path, persistentFreeSpace());
        ADD_FAILURE() << "opened";
    } catch (const h5::FileException& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("cannot open the file"), std::string::npos) << text;
        EXPECT_NE(text.find("nor create it"), std::string::npos) << text;
    }
    EXPECT_EQ(bytesOf(m_path), "not an HDF5 file");
}

TEST_F(FileTest, AFileOpenedReadOnlyRefusesWrites) {
    h5::File::create(m_path, h5::FileCreationProperties())
        .createAttribute<std::uint64_t>("fileVersion", 4);
    h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_THROW(file.createGroup("g"), h5::GroupException);
    EXPECT_THROW(file.createAttribute<std::uint64_t>("next_id", 1), h5::AttributeException);
    EXPECT_FALSE(file.exists("g"));
}

TEST_F(FileTest, FlushWritesWhatAnotherReaderSees) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    file.createGroup("a/b");
    file.flush();
    EXPECT_TRUE(h5::File::open(m_path, h5::File::Access::ReadOnly).group("a").exists("b"));
}

} // namespace
