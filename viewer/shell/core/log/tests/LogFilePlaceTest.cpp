#include "viewer/shell/core/log/LogFilePlace.h"

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct NameCase {
    std::string name;
    int day;
    int month;
    int year;
    std::string expected;
};

class LogFileName : public testing::TestWithParam<NameCase> {};

TEST_P(LogFileName, IsTheDayTheMonthAndTheYear) {
    std::tm date{};
    date.tm_mday = GetParam().day;
    date.tm_mon = GetParam().month - 1;
    date.tm_year = GetParam().year - 1900;
    EXPECT_EQ(logFileName(date), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogFileName,
                         testing::Values(NameCase{"PaddedDayAndMonth", 5, 3, 2026,
                                                  "05_03_2026.log"},
                                         NameCase{"TwoDigitFields", 31, 12, 1999, "31_12_1999.log"},
                                         NameCase{"FirstOfJanuary", 1, 1, 2000, "01_01_2000.log"},
                                         NameCase{"FourDigitYear", 9, 10, 987, "09_10_0987.log"}),
                         [](const auto& info) { return info.param.name; });

TEST(LogFileNameOfToday, ReadsTheLocalDate) {
    const testsupport::ScopedEnvironment zone("TZ", "UTC0");
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);
    const std::string name = todaysLogFileName();
    // The date may turn between the two readings.
    if (name != logFileName(today)) {
        const std::time_t later = std::time(nullptr);
        gmtime_r(&later, &today);
        EXPECT_EQ(name, logFileName(today)) << "or the day before";
    }
}

TEST(LogFolder, IsOmbrelLogsInTheUsersConfigurationFolder) {
    const testsupport::TemporaryDirectory home;
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", home.path().string());
    EXPECT_EQ(logFolder(), home.path() / "Ombrel2" / "Logs");
}

TEST(LogFolder, FallsBackOnTheHomesConfigurationFolder) {
    const testsupport::TemporaryDirectory home;
    const testsupport::ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    const testsupport::ScopedEnvironment homeVariable("HOME", home.path().string());
    EXPECT_EQ(logFolder(), home.path() / ".config" / "Ombrel2" / "Logs");
}

} // namespace
