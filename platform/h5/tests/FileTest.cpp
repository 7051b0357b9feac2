/*
 * Exercises file handles against real HDF5 files: how they are created or opened, what they
 * refuse, how they lock, and how they count the bytes their objects take. The tests share one
 * fixture that gives each a path in a fresh temporary folder. Most of them write through a handle
 * that ends with its statement or block, then open the path again, so that the checks see what
 * reached the file and not what a handle remembers. The byte counts are checked twice, once in
 * full and once with a bound at which counting may stop.
 */
#include "platform/h5/File.h"

#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/Group.h"
#include "testsupport/FileBytes.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

// The stream buffer iterators take each byte as it is, whitespace included, up to the end of the
// file. A file that cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Persisting is off in a file made with default properties, so the flag set here tells whether
// these properties were applied.
h5::FileCreationProperties persistentFreeSpace() {
    h5::FileCreationProperties properties;
    properties.setFileSpaceStrategy({H5F_FSPACE_STRATEGY_FSM_AGGR, true, 1});
    return properties;
}

class FileTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    // Built from m_folder, which therefore has to be declared first.
    std::filesystem::path m_path = m_folder.path() / "file.h5";
};

TEST_F(FileTest, OpenOrCreateMakesANewFileWithTheCreationProperties) {
    // The returned handle is a temporary that closes at the end of the statement, so the next line
    // reads the strategy from the file.
    h5::File::openOrCreate(m_path, persistentFreeSpace());
    const h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    EXPECT_EQ(file.creationProperties().fileSpaceStrategy(),
              (h5::FileSpaceStrategy{H5F_FSPACE_STRATEGY_FSM_AGGR, true, 1}));
}

TEST_F(FileTest, OpenOrCreateOpensAnExistingFileWithoutTruncatingIt) {
    h5::File::create(m_path, h5::FileCreationProperties()).createGroup("kept");
    // These properties differ from those the file was made with. That persisting still reads as
    // off below shows that they count only when a file is made.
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
    // The path exists but holds no HDF5 file, so both halves of openOrCreate fail: there is
    // nothing to open, and creating would replace it.
    testsupport::writeFileBytes(m_path, "not an HDF5 file");
    EXPECT_THROW(h5::File::create(m_path, h5::FileCreationProperties()), h5::FileException);
    try {
        h5::File::openOrCreate(m_path, persistentFreeSpace());
        ADD_FAILURE() << "opened";
    } catch (const h5::FileException& error) {
        const std::string text = error.what();
        // The message has to name both failures, since either alone would hide why the other way
        // was closed.
        EXPECT_NE(text.find("cannot open the file"), std::string::npos) << text;
        EXPECT_NE(text.find("nor create it"), std::string::npos) << text;
    }
    // An exception alone would not show that the bytes survived: a create that truncated first and
    // failed later would throw too.
    EXPECT_EQ(bytesOf(m_path), "not an HDF5 file");
}

TEST_F(FileTest, AFileOpenedReadOnlyRefusesWrites) {
    h5::File::create(m_path, h5::FileCreationProperties())
        .createAttribute<std::uint64_t>("fileVersion", 4);
    h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    // The open itself succeeds; each write is refused by its own operation, hence the two
    // exception types.
    EXPECT_THROW(file.createGroup("g"), h5::GroupException);
    EXPECT_THROW(file.createAttribute<std::uint64_t>("next_id", 1), h5::AttributeException);
    EXPECT_FALSE(file.exists("g"));
}

// HDF5 locks the files it opens with flock unless its locking is off.
bool lockedElsewhere(const std::filesystem::path& path) {
    // flock ties a lock to the open file description. This separate open gets one of its own, so
    // it conflicts with a lock that HDF5 holds even within the same process.
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    // A shared lock is refused only while another holder has an exclusive one, as HDF5 takes for
    // writing. LOCK_NB makes the call fail at once where it would otherwise wait. The path has to
    // exist, since a failed open also counts as locked.
    const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    // The result was taken before the close, which also drops a lock the probe was granted.
    return locked;
}

TEST_F(FileTest, TheLibrarysLockCanBeTurnedOff) {
    h5::File::create(m_path, h5::FileCreationProperties());
    h5::FileAccessProperties withoutLock;
    EXPECT_TRUE(withoutLock.fileLocking());
    withoutLock.setFileLocking(false);
    EXPECT_FALSE(withoutLock.fileLocking());
    {
        // The counterpart with default access shows that the probe does detect a lock. The block
        // ends this handle, and its lock with it, before the file is opened without one.
        const h5::File file = h5::File::open(m_path, h5::File::Access::ReadWrite);
        EXPECT_TRUE(lockedElsewhere(m_path));
    }
    const h5::File file = h5::File::open(m_path, h5::File::Access::ReadWrite, withoutLock);
    EXPECT_FALSE(lockedElsewhere(m_path));
}

TEST_F(FileTest, CreateOverReplacesWhatThePathHeld) {
    // Even an empty file makes the path taken, which create would refuse.
    testsupport::writeFileBytes(m_path, "");
    h5::FileAccessProperties access;
    access.setFileLocking(false);
    h5::File::createOver(m_path, persistentFreeSpace(), access).createGroup("made");
    EXPECT_TRUE(h5::File::open(m_path, h5::File::Access::ReadOnly).exists("made"));
}

TEST_F(FileTest, AFileStopsPersistingItsFreeSpaceAndKeepsItsObjects) {
    h5::File::create(m_path, persistentFreeSpace()).createGroup("kept/inner");
    {
        h5::File file = h5::File::open(m_path, h5::File::Access::ReadWrite);
        // The second call on the same handle finds persisting already off and has to be harmless.
        file.stopPersistingFreeSpace();
        file.stopPersistingFreeSpace();
    }
    h5::File file = h5::File::open(m_path, h5::File::Access::ReadWrite);
    // Only the persist flag may change: the strategy and the threshold of 1 stay as created.
    EXPECT_EQ(file.creationProperties().fileSpaceStrategy(),
              (h5::FileSpaceStrategy{H5F_FSPACE_STRATEGY_FSM_AGGR, false, 1}));
    EXPECT_TRUE(file.group("kept").exists("inner"));
    file.stopPersistingFreeSpace(); // nothing left to stop
}

// The free space of a file that persists none: the bytes no object takes.
TEST_F(FileTest, TheBytesInUseLeaveOutWhatAnUnlinkedDataSetTook) {
    // Each dataset takes 8 * 100,000 = 800,000 bytes of values, in ten chunks of 80,000 bytes.
    constexpr std::uint64_t s_rows = 100'000;
    {
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        h5::DataSetCreationProperties creation;
        creation.setChunkRows(10'000);
        // Dropped first, so that its space is not at the end of the file,
        // where a close would give it back: its chunks, which the chunk
        // cache holds until then, are given their place by the flush.
        h5::DataSet dropped =
            file.createDataSet("dropped", h5::DataType::uint64(), h5::DataSpace::fixedRows(s_rows),
                               creation, h5::DataSetAccessProperties());
        const std::vector<std::uint64_t> values(s_rows, 7);
        dropped.write(0, std::span<const std::uint64_t>(values), h5::DataType::uint64());
        file.flush();
        // Made after the flush, so that its chunks come to lie behind those of the dropped
        // dataset.
        h5::DataSet kept =
            file.createDataSet("kept", h5::DataType::uint64(), h5::DataSpace::fixedRows(s_rows),
                               creation, h5::DataSetAccessProperties());
        kept.write(0, std::span<const std::uint64_t>(values), h5::DataType::uint64());
        const std::uint64_t used = file.bytesInUse();
        EXPECT_GE(used, 2 * 8 * s_rows);
        // At most 2 % of the file may be neither data nor metadata. Were the count larger than the
        // file, the unsigned difference would wrap to a huge value and fail here as well.
        EXPECT_LE(file.size() - used, file.size() / 50);
    }
    {
        h5::File file = h5::File::open(m_path, h5::File::Access::ReadWrite);
        file.unlink("dropped");
    }
    const h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    // The file keeps its length after the unlink, so the 800,000 bytes of the dropped dataset show
    // up as the gap between size and use.
    EXPECT_GE(file.size() - file.bytesInUse(), 8 * s_rows);
    // The limit is 880,000 bytes: 800,000 for the kept values and a tenth for metadata. Counting
    // even one dropped chunk of 80,000 bytes would reach it.
    EXPECT_LT(file.bytesInUse(), 8 * s_rows + 8 * s_rows / 10);
}

// A count that stops once it is enough tells the same as the whole count
// whether the objects take that many bytes.
struct EnoughCase {
    const char* name;
    // The bytes at which the count stops, from the whole count.
    std::function<std::uint64_t(std::uint64_t whole)> enough;
    // Whether the count stops before the objects named first ("b", "a").
    bool stopsBeforeTheLast;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const EnoughCase& c, std::ostream* out) { *out << c.name; }
};

// FileTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BytesInUseEnough : public FileTest, public testing::WithParamInterface<EnoughCase> {};

TEST_P(BytesInUseEnough, TellsWhetherTheObjectsTakeThatMany) {
    {
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        h5::DataSetCreationProperties creation;
        creation.setChunkRows(1'000);
        // Takes a Location so that the same lambda fills the file's root and a group.
        const auto filled = [&](h5::Location& at, const std::string& name, std::size_t rows) {
            h5::DataSet dataSet =
                at.createDataSet(name, h5::DataType::uint64(), h5::DataSpace::fixedRows(rows),
                                 creation, h5::DataSetAccessProperties());
            const std::vector<std::uint64_t> values(rows, 3);
            dataSet.write(0, std::span<const std::uint64_t>(values), h5::DataType::uint64());
        };
        filled(file, "a", 2'000);
        h5::Group inner = file.createGroup("b/inner");
        filled(inner, "values", 2'000);
        // "z" holds 800,000 bytes of values against 16,000 each in "a" and "b/inner/values", so
        // that a count that begins with it reaches most bounds early.
        filled(file, "z", 100'000);
    }
    const h5::File file = h5::File::open(m_path, h5::File::Access::ReadOnly);
    const std::uint64_t whole = file.bytesInUse();
    const std::uint64_t enough = GetParam().enough(whole);
    const std::uint64_t counted = file.bytesInUse(enough);
    // The shortened count need not equal the whole, but it has to give the same answer to whether
    // the bound is met.
    EXPECT_EQ(counted >= enough, whole >= enough);
    EXPECT_LE(counted, whole);
    // A count below the bound had no reason to stop, so it has to be complete.
    if (counted < enough) {
        EXPECT_EQ(counted, whole);
    }
    if (GetParam().stopsBeforeTheLast) {
        // Stopping early has to leave out at least the values of "a" and "b/inner/values", 2 *
        // 16,000 = 32,000 bytes.
        EXPECT_LE(counted, whole - 2 * 8 * 2'000);
    }
}

// The values alone come to 832,000 bytes. Bounds of 0, 1, 800,000 and half the whole are met
// within "z"; one byte less than the whole needs nearly everything, and one byte more is never
// met.
INSTANTIATE_TEST_SUITE_P(
    Counts, BytesInUseEnough,
    testing::Values(
        EnoughCase{"Nothing", [](std::uint64_t) { return 0u; }, true},
        EnoughCase{"OneByte", [](std::uint64_t) { return 1u; }, true},
        EnoughCase{"TheLastByName", [](std::uint64_t) { return 8u * 100'000; }, true},
        EnoughCase{"AllButOneByte", [](std::uint64_t whole) { return whole - 1; }, false},
        EnoughCase{"All", [](std::uint64_t whole) { return whole; }, false},
        EnoughCase{"HalfOfIt", [](std::uint64_t whole) { return whole / 2; }, true},
        EnoughCase{"OneByteMore", [](std::uint64_t whole) { return whole + 1; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileTest, FlushWritesWhatAnotherReaderSees) {
    h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
    file.createGroup("a/b");
    // The writing handle stays open while the path is opened again, so the groups cannot owe their
    // visibility to a close.
    file.flush();
    EXPECT_TRUE(h5::File::open(m_path, h5::File::Access::ReadOnly).group("a").exists("b"));
}

} // namespace
