/*
 * Compares everything logStartLines writes to the journal, severity and text, with four expected
 * lines. The system's name and the HDF5 version are asked for at run time, so the expectation
 * follows the machine the test runs on.
 */
#include "viewer/shell/core/startup/StartLog.h"

#include "commonkit/SystemUtilities.h"
#include "commonkit/tests/JournalCapture.h"

#include <gtest/gtest.h>
#include <hdf5.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Severity = Journal::Severity;
using Line = std::pair<Severity, std::string>;

// Empties the journal through pop_log, so a surplus line makes the comparison fail just as a
// missing one does.
std::vector<Line> loggedLines() {
    std::vector<Line> lines;
    while (Journal::getInstance()->has_log()) {
        lines.push_back(Journal::getInstance()->pop_log().second);
    }
    return lines;
}

// The version of the HDF5 library this test runs with.
std::string linkedHdf5Version() {
    unsigned major = 0, minor = 0, release = 0;
    EXPECT_GE(H5get_libversion(&major, &minor, &release), 0);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release);
}

TEST(StartLog, HoldsTheFourLinesInOrder) {
    static_assert(sizeof(void*) == 8, "the expected word size is that of a 64-bit build");
    // Lines left by earlier code in the process would otherwise come first in the result.
    drainJournal();

    logStartLines();

    EXPECT_EQ(loggedLines(),
              (std::vector<Line>{
                  {Severity::event, "Open Ombrel II\n"},
                  {Severity::info, CommonKit::getOsVersion() + " 64 bits\n"},
                  {Severity::info, "Version : 4.0.0.0\n"},
                  {Severity::info, "HDF5 library version: " + linkedHdf5Version() + "\n"}}));
}

} // namespace
