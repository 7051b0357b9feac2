/*
 * Runs the estimate, the log file and the report lines from two threads at once and checks that
 * nothing is lost, torn or out of order. Each test starts both threads on the same object or
 * stream, joins them, and only then examines the outcome, so the final checks need no locking.
 * Thread scheduling varies from run to run, so the assertions hold for any interleaving instead of
 * expecting one exact sequence.
 */
#include "batch/core/report/ElapsedTime.h"
#include "batch/core/report/LogFile.h"
#include "batch/core/report/RemainingTimeEstimate.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/TemporaryDirectory.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Rounds per thread in the first two tests, so the totals they expect are twice this number.
constexpr int s_repeats = 2000;

TEST(RemainingTimeEstimateFromTwoThreads, EveryStepGivesAnEstimateWithinTheTicksRead) {
    // Every reading of the clock is one millisecond after the previous one.
    std::atomic<std::int64_t> ticks{0};
    // The counters are atomic because the estimate calls its receiver outside its lock, where both
    // threads may be in it together.
    std::atomic<int> estimates{0};
    std::atomic<int> negativeEstimates{0};
    RemainingTimeEstimate estimate(
        [&](std::int64_t remaining) {
            ++estimates;
            if (remaining < 0) {
                ++negativeEstimates;
            }
        },
        [&ticks] {
            // The atomic increment hands a different tick to each reading, even when both threads
            // read the clock together.
            return RemainingTimeEstimate::Clock::time_point(std::chrono::milliseconds(++ticks));
        });

    const auto stepper = [&estimate] {
        for (int position = 1; position <= s_repeats; ++position) {
            estimate.step(position, s_repeats);
            // Mixes range changes into the steps, 20 per thread. A restart hands on no estimate,
            // so the expected number of estimates stays at the number of steps.
            if (position % 100 == 0) {
                estimate.restart();
            }
        }
    };
    std::thread first(stepper);
    std::thread second(stepper);
    first.join();
    second.join();

    EXPECT_EQ(estimates.load(), 2 * s_repeats);
    EXPECT_EQ(negativeEstimates.load(), 0);
    // Folded from 0 with step times of one tick or more, and never beyond
    // the ticks read.
    EXPECT_GT(estimate.averageMilliseconds(), 0.0);
    EXPECT_LE(estimate.averageMilliseconds(), static_cast<double>(ticks.load()));
}

// Splits at CR LF and drops the line ends. Text after the last line end is reported as a failure
// and left out of the result; empty input gives no lines and passes.
std::vector<std::string> crLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", begin)) {
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    EXPECT_EQ(begin, bytes.size()) << "text after the last line end";
    return lines;
}

TEST(LogFileFromTwoThreads, AppendsWholeLinesInEachThreadsOrder) {
    testsupport::TemporaryDirectory folder;
    LogFile log(folder.path() / "run.log");
    const auto writer = [&log](const std::string& name) {
        for (int line = 0; line < s_repeats; ++line) {
            // The text ends in a bare LF, while the check below splits at CR LF, so the test also
            // covers the conversion of line ends by the log.
            log.append(name + " line " + std::to_string(line) + "\n");
        }
    };
    std::thread first(writer, "first");
    std::thread second(writer, "second");
    first.join();
    second.join();

    std::ifstream file(log.path(), std::ios::binary);
    // The file is opened in binary mode, since text mode on Windows would turn CR LF into LF and
    // hide the line ends from the check.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::vector<std::string> lines = crLfLines(bytes);
    ASSERT_EQ(lines.size(), 2U * s_repeats);
    int nextFirst = 0;
    int nextSecond = 0;
    for (const std::string& line : lines) {
        // Each line must be the next one expected from either thread. A torn, repeated or
        // overtaken line matches neither and stops the test.
        if (line == "first line " + std::to_string(nextFirst)) {
            ++nextFirst;
        } else {
            ASSERT_EQ(line, "second line " + std::to_string(nextSecond));
            ++nextSecond;
        }
    }
    EXPECT_EQ(nextFirst, s_repeats);
    EXPECT_EQ(nextSecond, s_repeats);
}

TEST(ReportLinesBesideAnotherWriter, EachLineStaysOneMessage) {
    // Takes out messages left from earlier, which would otherwise spoil the count below.
    drainJournal();
    constexpr int reports = 200;
    std::thread report([] {
        for (int n = 0; n < reports; ++n) {
            writeElapsedTime(AppLanguage::English, 3725);
        }
    });
    std::thread other([] {
        for (int n = 0; n < reports; ++n) {
            Journal::info() << "other" << ' ' << "thread" << std::endl;
        }
    });
    report.join();
    other.join();

    // The only three texts allowed; 3725 seconds read as 1 h 2 min 5 s. Output of the two threads
    // mixed within one message would match none of them.
    const std::set<std::string> wholeLines = {std::string(74, '-') + "\n",
                                              "Duvid ended, process time : 1 h 2 min 5 s\n",
                                              "other thread\n"};
    const std::vector<std::string> messages = drainJournal(Journal::Severity::info);
    // A report gives two messages, the rule and the duration, and the other thread gives one per
    // round: 3 times 200. Their order is left open.
    EXPECT_EQ(messages.size(), 3U * reports);
    for (const std::string& message : messages) {
        EXPECT_TRUE(wholeLines.count(message) == 1) << message;
    }
}

} // namespace
