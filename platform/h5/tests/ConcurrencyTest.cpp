/*
 * Runs the wrapper on several threads at once, each with a file of its own, and checks that a
 * failure on a new thread is thrown without printing anything. Results leave the threads through
 * variables that the main thread reads only after joining.
 */
#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each thread writes and reads its own file while the others do the same.
void writeAndReadBack(const std::filesystem::path& path, std::uint64_t seed, bool& matched) {
    h5::DataSetCreationProperties creation;
    // With 64 rows to a chunk, the 300 rows fill four chunks and 44 rows of a fifth, so
    // compression runs during the test.
    creation.setChunkRows(64);
    creation.addDeflate(9);
    h5::File file = h5::File::create(path, h5::FileCreationProperties());
    h5::DataSet dataSet = file.createDataSet("d", h5::DataType::uint64(),
                                             h5::DataSpace::rows(0, h5::DataSpace::s_unlimited),
                                             creation, h5::DataSetAccessProperties());
    std::vector<std::uint64_t> expected;
    for (std::uint64_t row = 0; row < 300; ++row) {
        // Rows stay below 1000, so no two threads write the same value: thread 2 writes 2000 to
        // 2299.
        const std::vector<std::uint64_t> one{seed * 1000 + row};
        // The dataset starts with no rows, so it has to grow before each write.
        dataSet.resize(row + 1);
        dataSet.write<std::uint64_t>(row, one, h5::DataType::uint64());
        expected.push_back(one.front());
    }
    matched = dataSet.read<std::uint64_t>(0, 300, h5::DataType::uint64()) == expected;
}

TEST(ConcurrencyTest, ThreadsUsingTheirOwnFilesDoNotDisturbEachOther) {
    testsupport::TemporaryDirectory folder;
    constexpr int s_threads = 4;
    bool matched[s_threads] = {};
    std::vector<std::thread> threads;
    for (int k = 0; k < s_threads; ++k)
        threads.emplace_back(writeAndReadBack, folder.path() / (std::to_string(k) + ".h5"), k,
                             std::ref(matched[k]));
    for (std::thread& thread : threads)
        thread.join();
    for (int k = 0; k < s_threads; ++k)
        EXPECT_TRUE(matched[k]) << k;
}

TEST(ConcurrencyTest, AFailureOnANewThreadPrintsNothing) {
    testsupport::TemporaryDirectory folder;
    testing::internal::CaptureStderr();
    bool thrown = false;
    std::thread([&] {
        // An exception that left the thread function would end the process, so it is caught here
        // and only a flag is passed out.
        try {
            h5::File::open(folder.path() / "absent.h5", h5::File::Access::ReadOnly);
        } catch (const h5::FileException&) {
            thrown = true;
        }
    }).join();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(thrown);
}

} // namespace
