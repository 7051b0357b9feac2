/*
 * Checks the process-wide catalogue of injection timings: its built-in contents, the periods
 * derived from it, and what adding, resetting and user windowing do to those who already hold
 * parts of it. The contents are checked twice, once against totals (window count and last
 * boundary) and once boundary by boundary against compact text lists that publishedBoundaries
 * expands. The remaining tests cover sharing: entries are shared objects, while add and resetList
 * leave earlier references reading the old catalogue. As the catalogue is static state, the
 * fixture resets it after each test.
 */
#include "signalcore/model/InjectionFrequencyList.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

const HighPrecisionTime s = HighPrecisionTime::s_second;
const HighPrecisionTime hundredth = HighPrecisionTime::s_hundredth;

class InjectionFrequencyListTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so an added entry or a user windowing cannot
    // leak into the next test. Resetting brings new entry objects, which also discards windowings
    // set on the old ones.
    void TearDown() override { InjectionFrequencyList::resetList(); }

    // Builds any number of equal schemes, so that a test can pass add() the right number, five, or
    // a wrong one.
    static std::vector<InjectionAnalysisScheme> schemes(std::size_t count) {
        return std::vector<InjectionAnalysisScheme>(count,
                                                    InjectionAnalysisScheme({1, 2}, hundredth));
    }
};

// The checking totals of the built-in entries, in hundredths of a second.
struct BuiltIn {
    std::int64_t injectionTime;
    std::int64_t vDelay;
    std::size_t arithmeticWindows;
    std::int64_t arithmeticEnd;
    std::size_t semiLogWindows;
    std::int64_t semiLogEnd;
    std::vector<std::int64_t> logarithmic;
    std::size_t coleColeWindows;
    std::int64_t coleColeEnd;
};

// The logarithmic schemes are prefixes of this one sequence, and longer injections use more of it.
// The 50 entry is the exception and spells out its own list.
const std::vector<std::int64_t> s_log_boundaries{16, 28, 50, 92, 174, 336, 658, 1300, 2582, 5144};

std::vector<std::int64_t> logBoundaries(std::size_t count) {
    return {s_log_boundaries.begin(),
            s_log_boundaries.begin() + static_cast<std::ptrdiff_t>(count)};
}

// One row per entry, keyed by injection time. The first row has no windows in any scheme. The ends
// agree with the published lists below: for 400, the arithmetic list "48, 16x20" ends at 48 + 16 *
// 20 = 368.
const BuiltIn s_built_in[] = {
    {25, 13, 0, 0, 0, 0, {}, 0, 0},
    {50, 28, 18, 42, 3, 32, {16, 24, 42}, 2, 42},
    {100, 58, 20, 92, 20, 92, logBoundaries(4), 20, 85},
    {200, 126, 20, 184, 20, 184, logBoundaries(5), 20, 185},
    {400, 262, 20, 368, 20, 368, logBoundaries(6), 20, 385},
    {800, 534, 20, 736, 20, 736, logBoundaries(7), 20, 785},
    {1600, 1078, 20, 1472, 20, 1472, logBoundaries(8), 20, 1488},
    {3200, 2166, 20, 2944, 20, 2944, logBoundaries(9), 20, 2762},
    {6400, 4338, 20, 5888, 20, 5888, logBoundaries(10), 20, 2762},
};

void expectWindows(const InjectionAnalysisScheme& scheme, std::size_t windows, std::int64_t end) {
    const auto& boundaries = scheme.get_m_windows();
    // No windows means no boundaries at all, not a single opening one, so the n + 1 rule below
    // does not apply.
    if (windows == 0) {
        EXPECT_TRUE(boundaries.empty());
        return;
    }
    // The assertion must come before back(), which is undefined on an empty vector. It leaves only
    // this helper, and the calling test goes on with its other schemes.
    ASSERT_EQ(boundaries.size(), windows + 1);
    EXPECT_EQ(boundaries.back(), hundredth * end);
}

TEST_F(InjectionFrequencyListTest, BuiltInEntriesMatchTheirTotals) {
    const auto& table = InjectionFrequencyList::getPeriodDataList();
    // Catches an extra entry, which the loop over the expected rows would never visit.
    ASSERT_EQ(table.size(), std::size(s_built_in));
    for (const BuiltIn& expected : s_built_in) {
        SCOPED_TRACE(expected.injectionTime);
        const auto& data = table.at(hundredth * expected.injectionTime);
        EXPECT_EQ(data->getInjectionTime(), hundredth * expected.injectionTime);
        EXPECT_EQ(data->getVDelay(), hundredth * expected.vDelay);
        EXPECT_EQ(data->getVEnd(), hundredth * 8);
        expectWindows(data->getScheme(IPWindowing::Arithmetic), expected.arithmeticWindows,
                      expected.arithmeticEnd);
        expectWindows(data->getScheme(IPWindowing::SemiLogarithmic), expected.semiLogWindows,
                      expected.semiLogEnd);
        expectWindows(data->getScheme(IPWindowing::ColeCole), expected.coleColeWindows,
                      expected.coleColeEnd);
        std::vector<HighPrecisionTime> logarithmic;
        for (std::int64_t boundary : expected.logarithmic)
            logarithmic.push_back(hundredth * boundary);
        // The whole vector is compared, including order and length, because the expected
        // boundaries are known one by one.
        EXPECT_EQ(data->getScheme(IPWindowing::Logarithmic).get_m_windows(), logarithmic);
        EXPECT_TRUE(data->getScheme(IPWindowing::Programmable).get_m_windows().empty());
    }
}

// The built-in schemes as published: counts of hundredths of a second, the
// first the first boundary, each further one a window width; "4x20" stands
// for twenty counts of 4. The Programmable scheme of every entry is empty.
struct PublishedSchemes {
    std::int64_t injectionTime;
    const char* arithmetic;
    const char* semiLogarithmic;
    const char* logarithmic;
    const char* coleCole;
};

// Shared by the two longest entries, whose ColeCole schemes are the same. The counts add up to
// 2762, the end given for both rows in s_built_in.
const char* const s_cole_cole_128s =
    "2, 4, 8, 14, 20, 28, 38, 48, 60, 72, 88, 105, 120, 140, 155, 180, 210, 250, 300, 400, 520";

// An empty string expands to no boundaries, which is what the 25 entry expects of every scheme.
const PublishedSchemes s_published[] = {
    {25, "", "", "", ""},
    {50, "6, 2x18", "4, 4, 8, 16", "16, 8, 18", "16, 8, 18"},
    {100, "12, 4x20", "4, 2x8, 4x6, 8x6", "16, 12, 22, 42",
     "2, 1, 2x5, 3x3, 4x3, 5x3, 6x2, 7, 8, 9"},
    {200, "24, 8x20", "4, 4x7, 8x7, 16x6", "16, 12, 22, 42, 82",
     "2, 2, 3x3, 4x2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20"},
    {400, "48, 16x20", "16, 8x8, 16x6, 32x6", "16, 12, 22, 42, 82, 162",
     "2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 38, 45, 53"},
    {800, "96, 32x20", "32, 16x8, 32x6, 64x6", "16, 12, 22, 42, 82, 162, 322",
     "2, 4, 6, 8, 10, 12, 15, 18, 22, 25, 28, 32, 36, 40, 45, 50, 58, 70, 85, 101, 118"},
    {1600, "192, 64x20", "64, 32x8, 64x6, 128x6", "16, 12, 22, 42, 82, 162, 322, 642",
     "2, 4, 7, 11, 15, 20, 26, 32, 38, 44, 50, 58, 66, 77, 88, 100, 115, 135, 160, 190, 250"},
    {3200, "384, 128x20", "128, 64x8, 128x6, 256x6", "16, 12, 22, 42, 82, 162, 322, 642, 1282",
     s_cole_cole_128s},
    {6400, "768, 256x20", "256, 128x8, 256x6, 512x6",
     "16, 12, 22, 42, 82, 162, 322, 642, 1282, 2562", s_cole_cole_128s},
};

// The boundaries of a published list: the running sums of its counts.
std::vector<HighPrecisionTime> publishedBoundaries(const std::string& list) {
    std::vector<HighPrecisionTime> boundaries;
    // Carried across items and repeats, since each count is a width added to the boundary before
    // it.
    std::int64_t sum = 0;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        const std::size_t times = item.find('x');
        // Without an 'x' the search gives npos and substr takes the whole item. stoll skips the
        // blank that follows each comma.
        const std::int64_t count = std::stoll(item.substr(0, times));
        const int repeat = times == std::string::npos ? 1 : std::stoi(item.substr(times + 1));
        for (int r = 0; r < repeat; ++r) {
            sum += count;
            boundaries.push_back(hundredth * sum);
        }
    }
    return boundaries;
}

TEST_F(InjectionFrequencyListTest, BuiltInSchemesHaveEveryPublishedBoundary) {
    const auto& table = InjectionFrequencyList::getPeriodDataList();
    for (const PublishedSchemes& entry : s_published) {
        const auto& data = table.at(hundredth * entry.injectionTime);
        const std::pair<IPWindowing, const char*> schemes[] = {
            {IPWindowing::Arithmetic, entry.arithmetic},
            {IPWindowing::SemiLogarithmic, entry.semiLogarithmic},
            {IPWindowing::Logarithmic, entry.logarithmic},
            {IPWindowing::ColeCole, entry.coleCole},
            {IPWindowing::Programmable, ""}};
        for (const auto& [windowing, list] : schemes)
            EXPECT_EQ(data->getScheme(windowing).get_m_windows(), publishedBoundaries(list))
                << InjectionPeriodData::toString(windowing) << " of the " << entry.injectionTime
                << " hundredths entry";
    }
}

// The accessors that take a unit return plain counts of it, so the delay reads 262 at a hundredth
// of a second per sample and the injection time 4000 in milliseconds.
TEST_F(InjectionFrequencyListTest, FourSecondEntryInSamples) {
    const auto& data = InjectionFrequencyList::getPeriodDataList().at(s * 4);
    const auto arithmetic = data->getScheme(IPWindowing::Arithmetic).get_m_windows();
    ASSERT_EQ(arithmetic.size(), 21u);
    EXPECT_EQ(arithmetic.front(), hundredth * 48);
    EXPECT_EQ(arithmetic.back(), hundredth * 368);
    EXPECT_EQ(data->getVDelay(hundredth), 262u);
    EXPECT_EQ(data->getVEnd(hundredth), 8u);
    EXPECT_EQ(data->getInjectionTime(HighPrecisionTime::s_millisecond), 4000u);
}

// Each injection time yields two periods, times 2 and times 4. For nine entries that would be 18,
// but neighbours share them (0.25 s * 4 = 0.5 s * 2), which leaves ten. The comparison also fixes
// the order, longest first.
TEST_F(InjectionFrequencyListTest, BuiltInPeriods) {
    std::vector<HighPrecisionTime> expected;
    for (std::int64_t tenths : {2560, 1280, 640, 320, 160, 80, 40, 20, 10, 5})
        expected.push_back(HighPrecisionTime::s_tenth * tenths);
    const auto& periods = InjectionFrequencyList::getPeriodList();
    EXPECT_EQ(std::vector<HighPrecisionTime>(periods.begin(), periods.end()), expected);
    // The 8 s in the name is the RhoAndIP period; the entry returned is that of the 2 s injection.
    EXPECT_EQ(InjectionFrequencyList::get8s()->getInjectionTime(), s * 2);
    EXPECT_EQ(InjectionFrequencyList::get8s(),
              InjectionFrequencyList::getPeriodDataList().at(s * 2));
}

TEST_F(InjectionFrequencyListTest, AddAndReset) {
    // The first add succeeds. A second one for the same injection time is refused by its return
    // value, whether the entry in place was added or built in.
    EXPECT_TRUE(InjectionFrequencyList::add(s * 3, s, s, schemes(5)));
    EXPECT_FALSE(InjectionFrequencyList::add(s * 3, s, s, schemes(5)));
    EXPECT_FALSE(InjectionFrequencyList::add(s * 2, s, s, schemes(5)));
    EXPECT_EQ(InjectionFrequencyList::getPeriodDataList().size(), 10u);
    // A 3 s injection brings the periods 6 s and 12 s, neither of them present before, so ten
    // become twelve.
    EXPECT_EQ(InjectionFrequencyList::getPeriodList().size(), 12u);
    EXPECT_TRUE(InjectionFrequencyList::getPeriodList().contains(s * 12));
    EXPECT_TRUE(InjectionFrequencyList::getPeriodList().contains(s * 6));
    try {
        // A wrong number of schemes is reported by an exception, unlike a duplicate, and the size
        // check afterwards shows that no entry was left behind.
        InjectionFrequencyList::add(s * 5, s, s, schemes(4));
        FAIL() << "four schemes accepted";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "wrong number of IP windowing methods");
    }
    EXPECT_EQ(InjectionFrequencyList::getPeriodDataList().size(), 10u);

    // Taken before the reset: its shared pointer keeps the 3 s entry alive after the list has
    // dropped it.
    const InjectionData threeSeconds =
        InjectionFrequencyList::getDataFromPeriod(s * 12, InjectionType::RhoAndIP);
    InjectionFrequencyList::resetList();
    EXPECT_EQ(InjectionFrequencyList::getPeriodDataList().size(), 9u);
    EXPECT_EQ(InjectionFrequencyList::getPeriodList().size(), 10u);
    EXPECT_FALSE(InjectionFrequencyList::getPeriodDataList().contains(s * 3));
    EXPECT_EQ(threeSeconds.getPeriodData()->getInjectionTime(), s * 3); // still valid in its holder
}

TEST_F(InjectionFrequencyListTest, ReferencesSurviveReset) {
    // Both references are taken before any change. add() and resetList() put a new catalogue in
    // place instead of altering this one, so code that needs the current state must call the
    // getters again.
    const auto& table = InjectionFrequencyList::getPeriodDataList();
    const auto& periods = InjectionFrequencyList::getPeriodList();
    InjectionFrequencyList::getPeriodDataList().at(s * 2)->setUserWindowing(
        InjectionAnalysisScheme({5}, hundredth));
    InjectionFrequencyList::add(s * 3, s, s, schemes(5));
    InjectionFrequencyList::resetList();
    // The old catalogue is still readable, unchanged by the addition.
    EXPECT_EQ(table.size(), 9u);
    EXPECT_EQ(periods.size(), 10u);
    // The windowing was set on the entry itself, so the old table shows it, whereas the reset
    // built a different object for the same 2 s.
    EXPECT_EQ(table.at(s * 2)->getScheme(IPWindowing::Programmable).get_m_windows().size(), 1u);
    // The new catalogue starts from the built-in entries again.
    EXPECT_NE(InjectionFrequencyList::getPeriodDataList().at(s * 2), table.at(s * 2));
    EXPECT_TRUE(InjectionFrequencyList::get8s()
                    ->getScheme(IPWindowing::Programmable)
                    .get_m_windows()
                    .empty());
}

TEST_F(InjectionFrequencyListTest, DataFromPeriodAndInjection) {
    const InjectionData rhoAndIP =
        InjectionFrequencyList::getDataFromPeriod(s * 8, InjectionType::RhoAndIP);
    EXPECT_EQ(rhoAndIP.getPeriod(), s * 8);
    EXPECT_EQ(rhoAndIP.getPeriodData(), InjectionFrequencyList::getPeriodDataList().at(s * 2));
    const InjectionData rhoOnly =
        InjectionFrequencyList::getDataFromPeriod(s * 8, InjectionType::RhoOnly);
    EXPECT_EQ(rhoOnly.getPeriod(), s * 8);
    EXPECT_EQ(rhoOnly.getPeriodData(), InjectionFrequencyList::getPeriodDataList().at(s * 4));
    // Undefined has no factor to multiply with, so the entry is found but the period stays zero.
    const InjectionData undefined =
        InjectionFrequencyList::getDataFromInjection(s * 4, InjectionType::Undefined);
    EXPECT_EQ(undefined.getPeriod(), HighPrecisionTime());
    EXPECT_EQ(undefined.getPeriodData()->getInjectionTime(), s * 4);
    try {
        // 7 s / 4 = 1.75 s is not listed. This route throws a runtime_error, while the
        // InjectionData constructor throws out_of_range for the same period, so a handler for one
        // does not catch the other.
        InjectionFrequencyList::getDataFromPeriod(s * 7, InjectionType::RhoAndIP);
        FAIL() << "7 s accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "unknown injection time");
    }
}

// The holder is created before the windowing is set and still sees it, because it shares the entry
// with the list. fromIntervals takes widths: 10 and 20 become boundaries at 10 and 30.
TEST_F(InjectionFrequencyListTest, UserWindowingIsSeenByEveryHolder) {
    const InjectionData holder(s * 8, InjectionType::RhoAndIP);
    for (const auto& [injectionTime, data] : InjectionFrequencyList::getPeriodDataList())
        data->setUserWindowing(
            InjectionAnalysisScheme::fromIntervals({10, 20}, HighPrecisionTime::s_millisecond));
    EXPECT_EQ(holder.getPeriodData()->getScheme(IPWindowing::Programmable).get_m_windows(),
              (std::vector<HighPrecisionTime>{HighPrecisionTime::s_millisecond * 10,
                                              HighPrecisionTime::s_millisecond * 30}));
}

} // namespace
