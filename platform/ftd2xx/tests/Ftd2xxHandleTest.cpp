/*
 * Checks the life of a handle through the public calls: when one is given out, when it stops being
 * valid and what a nested scope does to it. Each test puts a RecordingBackend behind the layer and
 * judges by the returned Status and the backend's log. The backend is declared before its scope,
 * so it is still alive when the scope's end closes devices that write to that log.
 */
#include "platform/ftd2xx/Ftd2xx.h"
#include "platform/ftd2xx/ScopedBackend.h"
#include "platform/ftd2xx/tests/RecordingBackend.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using ftd2xx::Handle;
using ftd2xx::Status;
using ftd2xx::testing::RecordingBackend;

TEST(Ftd2xxHandles, OpeningPassesTheIndexAndAFailureLeavesNoHandle) {
    RecordingBackend backend;
    const ftd2xx::ScopedBackend scope(backend);
    Handle handle = Handle::none;
    // The recording backend has two devices, 0 and 1, so 2 is the first index it refuses; the
    // attempt is logged all the same.
    EXPECT_EQ(ftd2xx::openByIndex(2, handle), Status::deviceNotFound);
    EXPECT_EQ(handle, Handle::none);
    EXPECT_EQ(backend.log, std::vector<std::string>{"openDevice 2"});
}

TEST(Ftd2xxHandles, EachOpeningHasItsOwnHandle) {
    RecordingBackend backend;
    const ftd2xx::ScopedBackend scope(backend);
    Handle first = Handle::none;
    Handle second = Handle::none;
    ASSERT_EQ(ftd2xx::openByIndex(0, first), Status::ok);
    // The same index again: handles belong to openings, not to converters.
    ASSERT_EQ(ftd2xx::openByIndex(0, second), Status::ok);
    EXPECT_NE(first, second);
    ASSERT_EQ(ftd2xx::close(first), Status::ok);
    EXPECT_EQ(ftd2xx::close(first), Status::invalidHandle);
    EXPECT_EQ(ftd2xx::setBaudRate(second, 1200), Status::ok);
}

TEST(Ftd2xxHandles, AHandleIsNeverReusedAfterClosing) {
    RecordingBackend backend;
    const ftd2xx::ScopedBackend scope(backend);
    Handle first = Handle::none;
    ASSERT_EQ(ftd2xx::openByIndex(0, first), Status::ok);
    ASSERT_EQ(ftd2xx::close(first), Status::ok);
    Handle second = Handle::none;
    ASSERT_EQ(ftd2xx::openByIndex(0, second), Status::ok);
    EXPECT_NE(first, second);
    // The stale handle must fail here rather than reach the converter opened after it.
    EXPECT_EQ(ftd2xx::setBaudRate(first, 1200), Status::invalidHandle);
}

TEST(Ftd2xxHandles, EndingAScopeClosesItsConvertersAndRestoresTheOuterOne) {
    RecordingBackend outer;
    RecordingBackend inner;
    const ftd2xx::ScopedBackend outer_scope(outer);
    Handle outer_handle = Handle::none;
    ASSERT_EQ(ftd2xx::openByIndex(0, outer_handle), Status::ok);
    Handle inner_handle = Handle::none;
    {
        const ftd2xx::ScopedBackend inner_scope(inner);
        // The outer converter is only hidden, not closed: the same handle works again below.
        EXPECT_EQ(ftd2xx::setBaudRate(outer_handle, 1200), Status::invalidHandle);
        ASSERT_EQ(ftd2xx::openByIndex(1, inner_handle), Status::ok);
    }
    // The test never closes inner_handle, so the "close" line comes from the end of the scope.
    EXPECT_EQ(inner.log, (std::vector<std::string>{"openDevice 1", "close"}));
    EXPECT_EQ(ftd2xx::setBaudRate(inner_handle, 1200), Status::invalidHandle);
    EXPECT_EQ(ftd2xx::setBaudRate(outer_handle, 2400), Status::ok);
    // The call with 1200 left no line, which shows that it was refused before any device.
    EXPECT_EQ(outer.log, (std::vector<std::string>{"openDevice 0", "setBaudRate 2400"}));
    EXPECT_EQ(ftd2xx::close(outer_handle), Status::ok);
}

} // namespace
