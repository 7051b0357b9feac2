/*
 * Checks that each public call reaches the device as the right method with the right arguments,
 * and that results come back. A table pairs calls with the log line expected from the recording
 * backend; two parameterized tests run over it, once with an open handle and once with a closed
 * one. Separate tests cover out values, device failures and listDevices. The fixture opens a
 * device and empties the log before each test, so a log holds only what the test itself caused.
 */
#include "platform/ftd2xx/Ftd2xx.h"
#include "platform/ftd2xx/ScopedBackend.h"
#include "platform/ftd2xx/tests/RecordingBackend.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ftd2xx::Handle;
using ftd2xx::Status;
using ftd2xx::testing::RecordingBackend;
using ftd2xx::testing::RecordingDevice;

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; reachesBackendAs is the whole log line, compared exactly.
struct MappingCase {
    const char* name;
    std::function<Status(Handle)> call;
    const char* reachesBackendAs;
};

// Targets for the out parameters of the table's calls. The lambdas capture nothing, so these live
// at namespace scope; the table tests never look at their values.
std::uint32_t out = 0;
std::uint32_t out2 = 0;
std::uint32_t out3 = 0;
// Its length is what the "read 4" line shows.
std::array<std::uint8_t, 4> buffer{};
// Two bytes whose bits are each other's complement; the log prints them in decimal, 0x40 as 64 and
// 0xBF as 191.
const std::array<std::uint8_t, 2> at_sign_and_complement{0x40, 0xBF};

// The arguments within a row differ where they can, so that swapped ones change the line: 0x11 and
// 0x13 must appear as 17 and 19, in that order. Calls such as clearDtr have no device method of
// their own and arrive as setDtr 0.
const MappingCase mapping_cases[] = {
    {"read", [](Handle h) { return ftd2xx::read(h, buffer, out); }, "read 4"},
    {"write", [](Handle h) { return ftd2xx::write(h, at_sign_and_complement, out); },
     "write 64 191"},
    {"setBaudRate", [](Handle h) { return ftd2xx::setBaudRate(h, 273000); }, "setBaudRate 273000"},
    {"setDataCharacteristics",
     [](Handle h) {
         return ftd2xx::setDataCharacteristics(h, ftd2xx::WORD_LENGTH_7, ftd2xx::STOP_BITS_2,
                                               ftd2xx::PARITY_SPACE);
     },
     "setDataCharacteristics 7 2 4"},
    {"setFlowControlXonXoff",
     [](Handle h) { return ftd2xx::setFlowControl(h, ftd2xx::FLOW_XON_XOFF, 0x11, 0x13); },
     "setFlowControl 1024 17 19"},
    {"setFlowControlNone",
     [](Handle h) { return ftd2xx::setFlowControl(h, ftd2xx::FLOW_NONE, 0, 0); },
     "setFlowControl 0 0 0"},
    {"setDtr", [](Handle h) { return ftd2xx::setDtr(h); }, "setDtr 1"},
    {"clearDtr", [](Handle h) { return ftd2xx::clearDtr(h); }, "setDtr 0"},
    {"setRts", [](Handle h) { return ftd2xx::setRts(h); }, "setRts 1"},
    {"clearRts", [](Handle h) { return ftd2xx::clearRts(h); }, "setRts 0"},
    {"getModemStatus", [](Handle h) { return ftd2xx::getModemStatus(h, out); }, "getModemStatus"},
    {"purgeReceive", [](Handle h) { return ftd2xx::purge(h, ftd2xx::PURGE_RX); }, "purge 1"},
    {"purgeTransmit", [](Handle h) { return ftd2xx::purge(h, ftd2xx::PURGE_TX); }, "purge 2"},
    {"setTimeouts", [](Handle h) { return ftd2xx::setTimeouts(h, 300000, 500); },
     "setTimeouts 300000 500"},
    {"getQueueStatus", [](Handle h) { return ftd2xx::getQueueStatus(h, out); }, "getQueueStatus"},
    {"getStatus", [](Handle h) { return ftd2xx::getStatus(h, out, out2, out3); }, "getStatus"},
    {"setLatencyTimer", [](Handle h) { return ftd2xx::setLatencyTimer(h, 16); },
     "setLatencyTimer 16"},
    {"getDriverVersion", [](Handle h) { return ftd2xx::getDriverVersion(h, out); },
     "getDriverVersion"},
    {"close", [](Handle h) { return ftd2xx::close(h); }, "close"},
};

// One converter of the recording backend, opened, with an empty log.
class OpenRecordingDevice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ftd2xx::openByIndex(1, handle), Status::ok);
        // Drops the "openDevice 1" line, so that tests can compare the complete log.
        backend.log.clear();
    }

    // The order of these members matters: the scope is built after the backend and destroyed
    // before it, and its end closes the open device, which still writes to backend.log.
    RecordingBackend backend;
    ftd2xx::ScopedBackend scope{backend};
    Handle handle = Handle::none;
};

// Joins the opened device with a table row as the parameter.
class HandleCall : public OpenRecordingDevice, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(HandleCall, ReachesTheBackendWithItsArguments) {
    EXPECT_EQ(GetParam().call(handle), Status::ok);
    EXPECT_EQ(backend.log, std::vector<std::string>{GetParam().reachesBackendAs});
}

// Runs for the "close" row too, where it amounts to closing twice. Handle::none is tried as well,
// as it never belongs to an opening.
TEST_P(HandleCall, OnAClosedHandleNeverReachesTheBackend) {
    ASSERT_EQ(ftd2xx::close(handle), Status::ok);
    backend.log.clear();
    EXPECT_EQ(GetParam().call(handle), Status::invalidHandle);
    EXPECT_EQ(GetParam().call(Handle::none), Status::invalidHandle);
    EXPECT_TRUE(backend.log.empty());
}

// The generator names each test after its row, so a failure shows the call instead of an index.
INSTANTIATE_TEST_SUITE_P(Ftd2xx, HandleCall, ::testing::ValuesIn(mapping_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenRecordingDevice, OutValuesReachTheCaller) {
    std::array<std::uint8_t, 3> bytes{};
    std::uint32_t count = 0;
    ASSERT_EQ(ftd2xx::read(handle, bytes, count), Status::ok);
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0xA5, 0xA5, 0xA5}));

    std::uint32_t rx = 0;
    std::uint32_t tx = 0;
    std::uint32_t event = 0;
    ASSERT_EQ(ftd2xx::getStatus(handle, rx, tx, event), Status::ok);
    // Three different numbers, so a mix-up of the out parameters would show.
    EXPECT_EQ((std::array<std::uint32_t, 3>{rx, tx, event}),
              (std::array<std::uint32_t, 3>{7, 3, 1}));

    std::uint32_t modem = 0;
    ASSERT_EQ(ftd2xx::getModemStatus(handle, modem), Status::ok);
    EXPECT_EQ(modem, RecordingDevice::MODEM_STATUS);

    std::uint32_t version = 0;
    ASSERT_EQ(ftd2xx::getDriverVersion(handle, version), Status::ok);
    // The device answers 0x020C10, one byte per part: 0x02 is 2, 0x0C is 12 and 0x10 is 16.
    EXPECT_EQ(version, ftd2xx::versionWord(2, 12, 16));
    ASSERT_EQ(ftd2xx::getLibraryVersion(version), Status::ok);
    EXPECT_EQ(version, ftd2xx::versionWord(3, 2, 4));
}

TEST_F(OpenRecordingDevice, DeviceFailuresReachTheCaller) {
    // A device copies this answer when it is opened, so only the one opened next fails; the
    // fixture's device keeps ok, which the last line checks.
    backend.deviceAnswer = Status::ioError;
    Handle failing = Handle::none;
    // Opening succeeds because the backend does not use deviceAnswer for its own results.
    ASSERT_EQ(ftd2xx::openByIndex(0, failing), Status::ok);
    EXPECT_EQ(ftd2xx::setBaudRate(failing, 9600), Status::ioError);
    EXPECT_EQ(ftd2xx::setBaudRate(handle, 9600), Status::ok);
}

TEST_F(OpenRecordingDevice, ListDevicesReportsTheCountForNumberOnly) {
    std::uint32_t count = 0;
    EXPECT_EQ(ftd2xx::listDevices(count, ftd2xx::LIST_NUMBER_ONLY), Status::ok);
    EXPECT_EQ(count, RecordingBackend::DEVICE_COUNT);
    EXPECT_EQ(backend.log, std::vector<std::string>{"deviceCount"});
}

TEST_F(OpenRecordingDevice, ListDevicesRefusesOtherFlags) {
    std::uint32_t count = 0;
    EXPECT_EQ(ftd2xx::listDevices(count, 0), Status::invalidParameter);
    // The flag has to match exactly: an extra bit is refused even though LIST_NUMBER_ONLY is set.
    EXPECT_EQ(ftd2xx::listDevices(count, ftd2xx::LIST_NUMBER_ONLY | 1U), Status::invalidParameter);
    EXPECT_TRUE(backend.log.empty());
}

} // namespace
