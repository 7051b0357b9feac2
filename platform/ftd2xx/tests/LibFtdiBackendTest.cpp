#include "platform/ftd2xx/Ftd2xx.h"

#include <gtest/gtest.h>

namespace {

using ftd2xx::Handle;
using ftd2xx::Status;

// Without a converter (the case on every build machine) the real backend
// counts none, or fails to search, and opening fails without a handle.
TEST(LibFtdiBackend, WithoutAConverterNothingOpens) {
    std::uint32_t count = 0;
    const Status listed = ftd2xx::listDevices(count, ftd2xx::LIST_NUMBER_ONLY);
    if (listed == Status::ok && count > 0) {
        GTEST_SKIP() << "an FTDI converter is connected";
    }
    Handle handle = Handle::none;
    EXPECT_NE(ftd2xx::openByIndex(0, handle), Status::ok);
    EXPECT_EQ(handle, Handle::none);
    EXPECT_EQ(ftd2xx::setBaudRate(handle, 9600), Status::invalidHandle);
}

TEST(LibFtdiBackend, ReportsTheLibraryVersion) {
    std::uint32_t version = 0;
    ASSERT_EQ(ftd2xx::getLibraryVersion(version), Status::ok);
    EXPECT_GE(version >> 16, 1U); // libftdi 1.x
}

} // namespace
