/*
 * Checks that a reserve holds the metadata cache of a file at a given size while it lives and puts
 * the earlier settings back when it ends. The tests read the settings straight from HDF5 before,
 * during and after the life of a reserve, so the comparison does not rely on what the reserve
 * itself reports.
 */
#include "platform/h5/MetadataCacheReserve.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::size_t s_mebibyte = 1024 * 1024;

// The defaulted comparison is exact, also for the fraction, so restored settings have to match to
// the bit.
struct CacheSizes {
    std::size_t size;
    std::size_t smallest;
    std::size_t largest;
    double cleanFraction;
    bool operator==(const CacheSizes&) const = default;
};

CacheSizes sizesOf(const h5::File& file) {
    H5AC_cache_config_t config{};
    // HDF5 reads the version to learn the layout of the struct, so it has to be set before the
    // call.
    config.version = H5AC__CURR_CACHE_CONFIG_VERSION;
    EXPECT_GE(H5Fget_mdc_config(file.id(), &config), 0);
    std::size_t size = 0;
    // The first output is the cache's current size limit, not the bytes it holds; the null
    // pointers skip the other figures.
    EXPECT_GE(H5Fget_mdc_size(file.id(), &size, nullptr, nullptr, nullptr), 0);
    return {size, config.min_size, config.max_size, config.min_clean_fraction};
}

struct ReserveCase {
    const char* name;
    std::size_t bytes;
    // What the cache is held at, with no part of it kept clean: HDF5's
    // default of 2 MiB, between 1 MiB and 32 MiB with 1 % kept clean, is
    // never made smaller.
    CacheSizes held;
};

class MetadataCacheReserveTest : public testing::TestWithParam<ReserveCase> {
protected:
    testsupport::TemporaryDirectory m_folder;
};

TEST_P(MetadataCacheReserveTest, HoldsTheCacheWhileItLivesAndGivesItsSizeBack) {
    h5::File file = h5::File::create(m_folder.path() / "file.h5", h5::FileCreationProperties());
    const h5::Group group = file.createGroup("group");
    const CacheSizes own = sizesOf(file);
    // HDF5's default fraction is a float, and 0.01f widened to double is not equal to 0.01. The
    // expected sizes of the cases build on these defaults.
    ASSERT_EQ(own, (CacheSizes{2 * s_mebibyte, s_mebibyte, 32 * s_mebibyte, 0.01f}));
    {
        // Given a group and not the file, to show that an object inside the file is enough to find
        // its cache.
        const h5::MetadataCacheReserve reserve(group, GetParam().bytes);
        EXPECT_EQ(sizesOf(file), GetParam().held);
        // Creating 200 groups puts the cache to work, which gives HDF5's automatic resizing a
        // chance to change the size.
        for (int k = 0; k < 200; ++k)
            file.createGroup("made/" + std::to_string(k));
        EXPECT_EQ(sizesOf(file), GetParam().held);
    }
    EXPECT_EQ(sizesOf(file), own);
    EXPECT_TRUE(file.exists("made/199"));
}

// 64 MiB exceeds the default maximum, so all three sizes rise to it. 8 MiB lifts the size and the
// minimum and leaves the maximum at 32 MiB. Half a MiB is below the current 2 MiB, so only the
// clean fraction changes.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MetadataCacheReserveTest,
    testing::Values(
        ReserveCase{"LargerThanTheDefaultMost", 64 * s_mebibyte,
                    {64 * s_mebibyte, 64 * s_mebibyte, 64 * s_mebibyte, 0.0}},
        ReserveCase{"WithinTheDefaultBounds", 8 * s_mebibyte,
                    {8 * s_mebibyte, 8 * s_mebibyte, 32 * s_mebibyte, 0.0}},
        ReserveCase{"SmallerThanTheCache", s_mebibyte / 2,
                    {2 * s_mebibyte, s_mebibyte, 32 * s_mebibyte, 0.0}}),
    [](const testing::TestParamInfo<ReserveCase>& info) { return std::string(info.param.name); });

TEST(MetadataCacheReserve, AMovedReserveGivesTheSizeBackOnce) {
    const testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "file.h5", h5::FileCreationProperties());
    const CacheSizes own = sizesOf(file);
    {
        h5::MetadataCacheReserve first(file, 16 * s_mebibyte);
        // The move must not give the size back early: the cache is still at 16 MiB while the new
        // owner lives. Both objects end with the block.
        const h5::MetadataCacheReserve moved(std::move(first));
        EXPECT_EQ(sizesOf(file).size, 16 * s_mebibyte);
    }
    EXPECT_EQ(sizesOf(file), own);
}

TEST(MetadataCacheReserve, AnObjectOfNoFileIsRefused) {
    // A default Object belongs to no file, so there is no cache to hold.
    EXPECT_THROW(h5::MetadataCacheReserve(h5::Object(), s_mebibyte), h5::FileException);
}

} // namespace
