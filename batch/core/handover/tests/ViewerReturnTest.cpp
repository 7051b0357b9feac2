/*
 * Checks which of the running viewers is sent the first path of a command line, and that other
 * receivers get nothing. Each test opens recording receivers in this process, passes a parsed
 * command line to sendFirstPathToViewer and compares the records. The receivers' endpoint files
 * lie under XDG_RUNTIME_DIR, which the fixture points at a temporary folder before a test body
 * opens a receiver. A second viewer is had by renaming the first one's endpoint to process 1; this
 * has to come before the next viewer is opened, as both are made under this process's name.
 */
#include "batch/core/handover/ViewerReturn.h"

#include "platform/os/WindowMessageReceiver.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Received {
    std::uint32_t tag;
    std::string bytes;
    // Compares tag and bytes together, so a right path under a wrong tag still fails EXPECT_EQ.
    bool operator==(const Received&) const = default;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// Received; otherwise a failed comparison would not print the tag and text in this form.
void PrintTo(const Received& received, std::ostream* out) {
    *out << "tag " << received.tag << " \"" << received.bytes << "\"";
}

// What one receiver of this process has been sent.
class RecordingReceiver {
public:
    explicit RecordingReceiver(const std::string& windowClass)
        : m_receiver(windowClass, [this](std::uint32_t tag, const std::string& bytes) {
              const std::lock_guard<std::mutex> guard(m_lock);
              m_received.push_back({tag, bytes});
          }) {}

    // Hands out a copy made under the lock, so that a test can compare it while the callback is
    // free to append.
    std::vector<Received> received() {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_received;
    }
    const os::WindowHandle& window() const { return m_receiver.window(); }

private:
    std::mutex m_lock;
    std::vector<Received> m_received;
    // Declared last on purpose: the callback uses m_lock and m_received, so both must exist before
    // the receiver is made and outlive it on destruction.
    os::WindowMessageReceiver m_receiver;
};

BatchCommandLineInfo commandLineOf(const std::vector<std::string>& arguments) {
    BatchCommandLineInfo commandLine;
    commandLine.parse(arguments);
    return commandLine;
}

// Each test has its own folder of endpoints, so that no receiver of another
// test process is seen.
class ViewerReturnTest : public testing::Test {
protected:
    // A viewer endpoint that stands for process 1 (always running): the
    // receiver is made under this process's name, then its endpoint is
    // renamed.
    static void standForProcessOne(const RecordingReceiver& viewer) {
        // The renamed file still leads to the same receiver, so what is sent to process 1 ends up
        // in this viewer's record.
        const auto folder = viewer.window().endpoint.parent_path();
        std::filesystem::rename(viewer.window().endpoint,
                                folder / (std::string(s_viewer_window_class) + ".1.sock"));
    }

    // Must stay above m_environment, whose initialiser reads this path; members are destroyed in
    // reverse, so the environment object goes before the folder.
    testsupport::TemporaryDirectory m_runtime;
    testsupport::ScopedEnvironment m_environment{"XDG_RUNTIME_DIR", m_runtime.path().string()};
};

struct ReturnCase {
    const char* name;
    std::vector<std::string> arguments;
    // An empty list means that nothing may arrive; otherwise one message of tag 1 holding the bare
    // path, without quotes or switches.
    std::vector<Received> expected; // what the viewer receives
};

void PrintTo(const ReturnCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewerReturnCases : public ViewerReturnTest,
                          public testing::WithParamInterface<ReturnCase> {};

// The records are read right after the call with no waiting, so the cases rely on the message
// having reached the callback by the time sendFirstPathToViewer returns.
TEST_P(ViewerReturnCases, ViewerReceivesTheBarePathOnlyWhenItStartedDuvid) {
    RecordingReceiver viewer(s_viewer_window_class);
    RecordingReceiver dornel("DornelFrame");
    sendFirstPathToViewer(commandLineOf(GetParam().arguments));
    EXPECT_EQ(viewer.received(), GetParam().expected);
    EXPECT_TRUE(dornel.received().empty());
}

// In the last case the only path, "/data/out.h5", belongs to "-p" and does not count as a first
// path, so nothing is sent even with "-r".
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerReturnCases,
    testing::Values(
        ReturnCase{"ReturnWithAFile", {"/data/line1.h5", "-r"}, {{1, "/data/line1.h5"}}},
        ReturnCase{"ReturnWithAFolderAndOtherSwitches",
                   {"/data/survey 2", "-r", "-p", "/data/out.h5", "-e"},
                   {{1, "/data/survey 2"}}},
        ReturnCase{"QuotesAndSwitchesInThePathArriveWhole",
                   {"/data/a\" -c \"b.h5", "-r"},
                   {{1, "/data/a\" -c \"b.h5"}}},
        ReturnCase{"NonAsciiPath", {"/données/ligne été.h5", "-r"}, {{1, "/données/ligne été.h5"}}},
        ReturnCase{"NoReturnSwitch", {"/data/line1.h5", "-p", "/data/out.h5"}, {}},
        ReturnCase{"ReturnWithoutAFirstPath", {"-r", "-p", "/data/out.h5"}, {}}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// The "DornelFrame" receiver shows that the path is not handed to some other window class when no
// viewer is found.
TEST_F(ViewerReturnTest, NoViewerRunningSendsNothingAndRaisesNothing) {
    RecordingReceiver dornel("DornelFrame");
    EXPECT_NO_THROW(sendFirstPathToViewer(commandLineOf({"/data/line1.h5", "-r"})));
    EXPECT_TRUE(dornel.received().empty());
}

TEST_F(ViewerReturnTest, OnlyTheViewerWithTheSmallestProcessIdReceivesThePath) {
    RecordingReceiver smallest(s_viewer_window_class);
    standForProcessOne(smallest);
    RecordingReceiver ours(s_viewer_window_class);

    sendFirstPathToViewer(commandLineOf({"/data/line1.h5", "-r"}));
    EXPECT_EQ(smallest.received(), (std::vector<Received>{{1, "/data/line1.h5"}}));
    EXPECT_TRUE(ours.received().empty());
}

// Two viewers run, process 1 and this process; the one named by -idViewer
// handed the project over.
struct AskingViewerCase {
    const char* name;
    bool thisProcessAsks; // else a viewer that has gone asked
    bool ourViewerReceives;
};

class AskingViewer : public ViewerReturnTest,
                     public testing::WithParamInterface<AskingViewerCase> {};

// With 2147483647 as the asking id neither viewer receives anything: a named viewer that is
// missing does not bring back the choice of the smallest id. When this process asks, its viewer is
// served although process 1 has the smaller id.
TEST_P(AskingViewer, OnlyTheViewerThatHandedTheProjectOverReceivesIt) {
    RecordingReceiver smallest(s_viewer_window_class);
    standForProcessOne(smallest);
    RecordingReceiver ours(s_viewer_window_class);
    const std::string asking =
        GetParam().thisProcessAsks ? std::to_string(::getpid()) : std::string("2147483647");

    sendFirstPathToViewer(commandLineOf({"/data/line1.h5", "-r", "-idViewer", asking}));
    EXPECT_TRUE(smallest.received().empty());
    const std::vector<Received> expected =
        GetParam().ourViewerReceives ? std::vector<Received>{{1, "/data/line1.h5"}}
                                     : std::vector<Received>{};
    EXPECT_EQ(ours.received(), expected);
}

INSTANTIATE_TEST_SUITE_P(Viewers, AskingViewer,
                         testing::Values(AskingViewerCase{"ThisProcess", true, true},
                                         AskingViewerCase{"OneThatHasGone", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
