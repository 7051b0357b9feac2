/*
 * Checks the description of the processing setup that writeProcessSetup queues at the start of a
 * run: a dated title, a PROCESS part, an OPTIONS part if there is something to put in it, and a
 * closing rule. The fixture loads the default configuration, a test changes m_setup, and section()
 * returns the lines written for it. Many checks address lines by index, so a line added to or
 * removed from the default section shifts them.
 */
#include "batch/core/report/ProcessSetupSection.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// 2023-11-14 22:13:20 UTC.
constexpr std::time_t s_startTime = 1'700'000'000;

// Parentheses are needed: with braces the two values would be taken as a list of characters,
// giving a string of length two.
const std::string s_rule(74, '-');

// The built-in "default" configuration, stored in a private configuration
// folder when it is first read, with the time zone fixed.
class ProcessSetupOfDefault : public testing::Test {
protected:
    // The body runs after the members are initialized, so this also drops whatever was queued
    // while the configuration was being read.
    ProcessSetupOfDefault() { drainJournal(); }

    std::vector<std::string> section(bool advancedOptions) const {
        BatchSession session;
        session.advancedOptions = advancedOptions;
        writeProcessSetup(session, m_setup, s_startTime);
        return drainJournal(Journal::Severity::info);
    }

    // The order of these members matters. The folder has to exist before the variable can point to
    // it, and both variables must be set before m_setup reads the configuration, or the user's own
    // folder would be used. Destruction runs in reverse, so the folder goes last.
    testsupport::TemporaryDirectory m_home;
    testsupport::ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.path().string()};
    testsupport::ScopedEnvironment m_zone{"TZ", "UTC"};
    ProcessingSetup m_setup{ProcessingSetup::getNameDefaultConfig()};
};

std::vector<std::string> defaultSection(const std::string& polarizationLine) {
    return {"------------------------ 2023-11-14 22:13:20------------------------\n",
            "\n",
            "PROCESS : \n",
            "    Type of process : Synchronisation on V\n",
            "    Chargeability windows : Arithmetic\n",
            "    Median\n",
            "    Front detector : Multiple device\n",
            "    SP extractor : Few stacks PMP\n",
            "\n",
            "OPTIONS : \n",
            "    Apply A and B positions from I\n",
            polarizationLine,
            s_rule + "\n",
            "\n"};
}

TEST_F(ProcessSetupOfDefault, EnglishWithoutAdvancedOptions) {
    EXPECT_EQ(section(false), defaultSection("    Rising IP correction\n"));
}

TEST_F(ProcessSetupOfDefault, EnglishWithAdvancedOptions) {
    EXPECT_EQ(section(true), defaultSection("    Polarization compute : V0 - fit at low freq.\n"));
}

TEST_F(ProcessSetupOfDefault, StartTimeIsWrittenInLocalTime) {
    // In a TZ value the sign is reversed: "UTC-2" is two hours ahead of UTC. The start at 22:13:20
    // therefore moves to 00:13:20 on the next day, which checks the date as well as the hour.
    const testsupport::ScopedEnvironment twoHoursAhead("TZ", "UTC-2");
    EXPECT_EQ(section(false).front(),
              "------------------------ 2023-11-15 00:13:20------------------------\n");
}

TEST_F(ProcessSetupOfDefault, AntiSpikesAppearInBothParts) {
    m_setup.setAntiSpike(true);
    const std::vector<std::string> lines = section(false);
    // The 14 default lines plus one per part. The first insertion moves the A and B line from 10
    // to 11, so the second stands at 12 and pushes the polarization line to 13.
    ASSERT_EQ(lines.size(), 16U);
    EXPECT_EQ(lines[4], "    Anti spike\n");  // after the type of process
    EXPECT_EQ(lines[12], "    Anti spike\n"); // after A and B from I
    EXPECT_EQ(lines[13], "    Rising IP correction\n");
}

TEST_F(ProcessSetupOfDefault, NoOptionsPartWithoutItsTwoChoices) {
    m_setup.setApplyCaCbFromI(false);
    m_setup.setPolarizationComputeType(PolarizationComputeType::Standard);
    const std::vector<std::string> lines = section(false);
    // Four of the 14 lines go: the two options, their title and the blank line above it. The rule
    // then directly follows the last PROCESS line.
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[7], "    SP extractor : Few stacks PMP\n");
    EXPECT_EQ(lines[8], s_rule + "\n");
}

struct TypeCase {
    const char* name;
    TypeOfProcess type;
    const char* line;
};

// Adds only the parameter interface, because the fixture already derives from testing::Test and
// TestWithParam would bring in that base a second time.
class TypeOfProcessLine : public ProcessSetupOfDefault,
                          public testing::WithParamInterface<TypeCase> {};

TEST_P(TypeOfProcessLine, NamesTheSynchronisation) {
    m_setup.setTypeOfProcess(GetParam().type);
    EXPECT_EQ(section(false).at(3), GetParam().line);
}

// The last case casts a number outside the enumeration: the label is still written, with nothing
// after it, and the call must not fail.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeOfProcessLine,
    testing::Values(TypeCase{"NoSynchronization", TypeOfProcess::NoSynchronization,
                             "    Type of process : Synchronisation on I\n"},
                    TypeCase{"Resynchronization", TypeOfProcess::Resynchronization,
                             "    Type of process : Synchronisation on V\n"},
                    TypeCase{"Manual", TypeOfProcess::Manual, "    Type of process : Manual\n"},
                    TypeCase{"OutsideTheEnumeration", static_cast<TypeOfProcess>(7),
                             "    Type of process : \n"}),
    [](const testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

// Only the first value, the period of 2.0 seconds, shows in the expected text, as 2000 ms.
std::shared_ptr<InjectionPeriodData> twoSecondPeriod() {
    return std::make_shared<InjectionPeriodData>(
        HighPrecisionTime(2.0), HighPrecisionTime(0.1), HighPrecisionTime(0.8),
        std::vector<InjectionAnalysisScheme>(InjectionPeriodData::s_windowing_count));
}

struct ManualTimeCase {
    const char* name;
    bool withPeriod;
    InjectionType injectionType;
    std::vector<std::string> lines;
};

class ManualTimeLines : public ProcessSetupOfDefault,
                        public testing::WithParamInterface<ManualTimeCase> {};

TEST_P(ManualTimeLines, FollowTheOptionsTitle) {
    // Removes the A and B line, so that the manual time lines start right after the title, at
    // index 10.
    m_setup.setApplyCaCbFromI(false);
    m_setup.setManualTime(true);
    if (GetParam().withPeriod) {
        m_setup.setInjectionPeriodData(twoSecondPeriod());
    }
    m_setup.setInjectionType(GetParam().injectionType);
    const std::vector<std::string> lines = section(false);
    ASSERT_GE(lines.size(), 10U + GetParam().lines.size());
    EXPECT_EQ(lines[9], "OPTIONS : \n");
    const std::vector<std::string> manual(lines.begin() + 10,
                                          lines.begin() + 10 + GetParam().lines.size());
    EXPECT_EQ(manual, GetParam().lines);
    EXPECT_EQ(lines[10 + GetParam().lines.size()], "    Rising IP correction\n");
}

// The duration needs period data and the second line needs a defined injection type. Each is left
// out on its own: "Undefined" keeps the 2000 ms but has no second line, and "NoPeriodData" has the
// bare label only.
INSTANTIATE_TEST_SUITE_P(
    Injections, ManualTimeLines,
    testing::Values(
        ManualTimeCase{
            "RhoOnly", true, InjectionType::RhoOnly, {"    Manual time : 2000 ms\n", "Rho only\n"}},
        ManualTimeCase{"RhoAndIP",
                       true,
                       InjectionType::RhoAndIP,
                       {"    Manual time : 2000 ms\n", "Rho and IP\n"}},
        ManualTimeCase{
            "Undefined", true, InjectionType::Undefined, {"    Manual time : 2000 ms\n"}},
        ManualTimeCase{"NoPeriodData", false, InjectionType::Undefined, {"    Manual time\n"}}),
    [](const testing::TestParamInfo<ManualTimeCase>& info) { return info.param.name; });

} // namespace
