/*
 * Runs four readers of the shared injection catalogue against one writer that replaces the user
 * windowing of the 8 s entry, adds entries and resets the list. Readers count each inconsistent
 * view in torn, which must end at zero. The catalogue belongs to the whole process, so the test
 * resets it before it starts and after it ends.
 */
#include "signalcore/model/InjectionFrequencyList.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

const HighPrecisionTime s = HighPrecisionTime::s_second;
const HighPrecisionTime ms = HighPrecisionTime::s_millisecond;

// The user schemes the writer alternates between: n windows of n ms each.
InjectionAnalysisScheme userScheme(std::uint64_t n) {
    // For n = 2 the three intervals of 2 ms give boundaries at 2, 4 and 6 ms: size and spacing
    // both tell n, so a mixture of two schemes can be recognised.
    return InjectionAnalysisScheme::fromIntervals(std::vector<std::uint64_t>(n + 1, n), ms);
}

bool isOneOfTheUserSchemes(const InjectionAnalysisScheme& scheme) {
    const auto& boundaries = scheme.get_m_windows();
    if (boundaries.empty())
        return true; // the built-in, before the first change
    // Works n out from the size and checks the spacing against it: three boundaries mean n = 2,
    // hence 2, 4, 6 ms.
    const std::int64_t n = static_cast<std::int64_t>(boundaries.size()) - 1;
    for (std::size_t i = 0; i < boundaries.size(); ++i)
        if (boundaries[i] != ms * (n * static_cast<std::int64_t>(i + 1)))
            return false;
    return true;
}

TEST(InjectionCatalogueConcurrency, ReadersSeeWholeCataloguesAndSchemes) {
    InjectionFrequencyList::resetList();
    std::atomic<bool> stop = false;
    std::atomic<int> torn = 0;
    std::atomic<int> running = 0;
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r)
        readers.emplace_back([&] {
            ++running;
            while (!stop) {
                const auto& table = InjectionFrequencyList::getPeriodDataList();
                const auto& periods = InjectionFrequencyList::getPeriodList();
                // (The two lists may come from successive catalogues.)
                if (table.size() < 9 || periods.size() < 10 ||
                    !std::is_sorted(periods.rbegin(), periods.rend()))
                    ++torn;
                const InjectionData data(s * 8, InjectionType::RhoAndIP);
                if (!isOneOfTheUserSchemes(
                        data.getPeriodData()->getScheme(IPWindowing::Programmable)))
                    ++torn;
                // Each key must match the injection time of its own entry.
                for (const auto& [injectionTime, entry] : table)
                    if (entry->getInjectionTime() != injectionTime)
                        ++torn;
            }
        });
    std::thread writer([&] {
        // Waits for all readers to be running, so that the changes overlap with reads.
        while (running < 4)
            std::this_thread::yield();
        for (std::uint64_t round = 0; round < 2000; ++round) {
            InjectionFrequencyList::get8s()->setUserWindowing(userScheme(1 + round % 7));
            // Adds five entries between resets, at rounds 3, 43, 83, 123 and 163 of each 200.
            // Their times stay between 3003 and 4963 ms, so they never replace the 8 s entry.
            if (round % 40 == 3)
                InjectionFrequencyList::add(ms * static_cast<std::int64_t>(3000 + round), ms, ms,
                                            std::vector<InjectionAnalysisScheme>(5));
            if (round % 200 == 199)
                InjectionFrequencyList::resetList();
        }
        // The readers loop until this is set, so it has to come after the last round and before
        // they are joined.
        stop = true;
    });
    writer.join();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(torn, 0);
    InjectionFrequencyList::resetList();
}

} // namespace
