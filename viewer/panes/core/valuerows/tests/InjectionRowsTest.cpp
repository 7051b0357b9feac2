/*
 * Checks the conversions between the injection time and type and the entries of their drop-down
 * rows, in both directions. Times become whole milliseconds and are read back as period data;
 * types become translated texts and are read back by exact match. An entry that matches nothing
 * gives a null pointer or InjectionType::Undefined, not an exception.
 */
#include "viewer/panes/core/valuerows/InjectionRows.h"

#include "signalcore/model/InjectionFrequencyList.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Entries are compared as numbers because as strings "1000" would sort before "500".
std::uint64_t milliseconds(const std::string& entry) {
    return std::stoull(entry);
}

TEST(InjectionTimeEntries, AreWholeMillisecondsAscending) {
    const std::vector<std::string> entries = injectionTimeEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const std::string& a, const std::string& b) {
                                   return milliseconds(a) < milliseconds(b);
                               }));
    // The 8 s period at duty-cycle factor 4, and the survey's 4 s period.
    EXPECT_NE(std::find(entries.begin(), entries.end(), "2000"), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "1000"), entries.end());
}

TEST(InjectionTimeEntry, TruncatesToWholeMilliseconds) {
    EXPECT_EQ(injectionTimeEntry(HighPrecisionTime(1.0)), "1000");
    // 0.0209999 s is 20.9999 ms: rounding would give 21, cutting off gives 20.
    EXPECT_EQ(injectionTimeEntry(HighPrecisionTime(0.0209999)), "20");
}

struct PeriodCase {
    const char* name;
    const char* entry;
    bool found;
};

class PeriodDataOfEntry : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodDataOfEntry, NeedsAWholeNumberOfAKnownTime) {
    const std::shared_ptr<InjectionPeriodData> data = periodDataOfEntry(GetParam().entry);
    EXPECT_EQ(data != nullptr, GetParam().found);
    if (data) {
        // Compares pointers, not contents: the entry has to lead to the list's own 8 s object,
        // 2000 ms being a quarter of that period.
        EXPECT_EQ(data, InjectionFrequencyList::get8s());
    }
}

// The text is read to its end as a number with a decimal point, so "2000.0" is found while
// "2000ms" and "2000,0" are not. "7" is a valid number but no known time.
INSTANTIATE_TEST_SUITE_P(
    Entries, PeriodDataOfEntry,
    testing::Values(PeriodCase{"Known", "2000", true},
                    PeriodCase{"KnownWithDecimals", "2000.0", true},
                    PeriodCase{"TrailingText", "2000ms", false}, PeriodCase{"Unknown", "7", false},
                    PeriodCase{"Empty", "", false}, PeriodCase{"CommaDecimal", "2000,0", false}),
    [](const testing::TestParamInfo<PeriodCase>& info) { return info.param.name; });

struct TypeCase {
    const char* name;
    const char* entry;
    InjectionType type;
};

class InjectionTypeOfEntry : public testing::TestWithParam<TypeCase> {};

TEST_P(InjectionTypeOfEntry, IsUndefinedForAnyOtherText) {
    EXPECT_EQ(injectionTypeOfEntry(AppLanguage::English, GetParam().entry), GetParam().type);
}

// Upper and lower case count: "rho only" is not the entry "Rho only".
INSTANTIATE_TEST_SUITE_P(
    Entries, InjectionTypeOfEntry,
    testing::Values(TypeCase{"RhoAndIP", "Rho and IP", InjectionType::RhoAndIP},
                    TypeCase{"RhoOnly", "Rho only", InjectionType::RhoOnly},
                    TypeCase{"Nothing", "", InjectionType::Undefined},
                    TypeCase{"OtherCase", "rho only", InjectionType::Undefined}),
    [](const testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

TEST(InjectionTypeEntries, InTheirOrderAndNoneForUndefined) {
    EXPECT_EQ(injectionTypeEntries(AppLanguage::English),
              (std::vector<std::string>{"Rho and IP", "Rho only"}));
    EXPECT_EQ(injectionTypeEntry(AppLanguage::English, InjectionType::RhoAndIP), "Rho and IP");
    EXPECT_EQ(injectionTypeEntry(AppLanguage::English, InjectionType::RhoOnly), "Rho only");
    // The "Nothing" case above reads this empty text back as Undefined, so the value survives both
    // directions.
    EXPECT_EQ(injectionTypeEntry(AppLanguage::English, InjectionType::Undefined), "");
}

} // namespace
