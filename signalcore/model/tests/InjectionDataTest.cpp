/*
 * Checks how InjectionData keeps three linked facts consistent: the period, the injection type,
 * and the entry of InjectionFrequencyList that fits them. The link is a duty-cycle factor, 4 for
 * RhoAndIP and 2 for RhoOnly, with injection time = period / factor. Constructors and setters are
 * run through tables of cases, and expectState compares all three facts afterwards, so a change to
 * one that disturbs another shows up. Expected entries come from the live list through entryOf.
 * Refused combinations are checked by exception type and, through expectFailure, by exact message.
 */
#include "signalcore/model/InjectionData.h"

#include "signalcore/model/InjectionFrequencyList.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

const HighPrecisionTime s = HighPrecisionTime::s_second;

// Looks up the list entry by injection time, not by period: entryOf(2) serves an 8 s RhoAndIP wave
// as well as a 4 s RhoOnly one. at() throws for an unlisted time, so a wrong number in a test
// fails loudly instead of yielding null.
std::shared_ptr<InjectionPeriodData> entryOf(std::int64_t injectionSeconds) {
    return InjectionFrequencyList::getPeriodDataList().at(s * injectionSeconds);
}

// The exception type is named by the caller and the action type is deduced. An exception of
// another type is not caught here and reaches the test framework, which reports it as a failure.
template <class Exception, class Action>
void expectFailure(Action action, const std::string& message) {
    try {
        action();
        FAIL() << "no exception, expected \"" << message << '"';
    } catch (const Exception& e) {
        // Compares text, not addresses, because message is a std::string.
        EXPECT_EQ(e.what(), message);
    }
}

// The three facts after a construction or change. A null periodData means that no list entry is
// attached, and a default HighPrecisionTime means that no period is known.
struct Expected {
    HighPrecisionTime period;
    InjectionType type;
    std::shared_ptr<InjectionPeriodData> periodData;
};

void expectState(const InjectionData& data, const Expected& expected) {
    EXPECT_EQ(data.getPeriod(), expected.period);
    EXPECT_EQ(data.getInjectionType(), expected.type);
    // Shared pointers compare by identity, so this demands the very object held by the list, not
    // an entry with equal contents.
    EXPECT_EQ(data.getPeriodData(), expected.periodData);
}

TEST(InjectionData, ConstructorDerivations) {
    struct Case {
        const char* name;
        InjectionData data;
        Expected expected;
    };
    // With period and type, the entry is looked up: 8 s / 4 gives the 2 s entry, 8 s / 2 the 4 s
    // one. With period and data, the type follows from the quotient: 9 s / 2 s = 4.5 counts as 4,
    // hence RhoAndIP, while 6 s / 2 s = 3 matches no factor and stays Undefined. With type and
    // data, the period is the product, 16 s * 2 = 32 s. An Undefined type derives nothing, so the
    // period stays zero there.
    const Case cases[] = {
        {"default", InjectionData(), {HighPrecisionTime(), InjectionType::Undefined, nullptr}},
        {"period only", InjectionData(s * 8), {s * 8, InjectionType::Undefined, nullptr}},
        {"8 s RhoAndIP",
         InjectionData(s * 8, InjectionType::RhoAndIP),
         {s * 8, InjectionType::RhoAndIP, entryOf(2)}},
        {"8 s RhoOnly",
         InjectionData(s * 8, InjectionType::RhoOnly),
         {s * 8, InjectionType::RhoOnly, entryOf(4)}},
        {"8 s Undefined",
         InjectionData(s * 8, InjectionType::Undefined),
         {s * 8, InjectionType::Undefined, nullptr}},
        {"9 s with 2 s data",
         InjectionData(s * 9, entryOf(2)),
         {s * 9, InjectionType::RhoAndIP, entryOf(2)}},
        {"6 s with 2 s data",
         InjectionData(s * 6, entryOf(2)),
         {s * 6, InjectionType::Undefined, entryOf(2)}},
        {"4 s with 2 s data",
         InjectionData(s * 4, entryOf(2)),
         {s * 4, InjectionType::RhoOnly, entryOf(2)}},
        {"period without data",
         InjectionData(s * 4, std::shared_ptr<InjectionPeriodData>()),
         {s * 4, InjectionType::Undefined, nullptr}},
        {"RhoOnly with 16 s data",
         InjectionData(InjectionType::RhoOnly, entryOf(16)),
         {s * 32, InjectionType::RhoOnly, entryOf(16)}},
        {"Undefined with data",
         InjectionData(InjectionType::Undefined, entryOf(16)),
         {HighPrecisionTime(), InjectionType::Undefined, entryOf(16)}},
        {"deprecated data only",
         InjectionData(entryOf(2)),
         {HighPrecisionTime(), InjectionType::Undefined, entryOf(2)}},
        {"deprecated type only",
         InjectionData(InjectionType::RhoAndIP),
         {HighPrecisionTime(), InjectionType::RhoAndIP, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectState(c.data, c.expected);
    }
}

// 8 s / 4 = 2 s of injection, 8000 periods of a millisecond, and 1 / 8 = 0.125 for the frequency.
// A period alone is enough for the data not to be a dummy.
TEST(InjectionData, EightSecondRhoAndIPValues) {
    const InjectionData data(s * 8, InjectionType::RhoAndIP);
    EXPECT_EQ(data.getPeriodData()->getInjectionTime(), s * 2);
    EXPECT_EQ(data.getPeriod(HighPrecisionTime::s_millisecond), 8000u);
    EXPECT_DOUBLE_EQ(data.getFreq(), 0.125);
    EXPECT_FALSE(data.isDummy());
    EXPECT_TRUE(InjectionData().isDummy());
    EXPECT_FALSE(InjectionData(s * 8).isDummy());
}

TEST(InjectionData, StaticHelpers) {
    EXPECT_EQ(InjectionData::calcInjectionTime(s * 8, InjectionType::Undefined), s * 8);
    EXPECT_EQ(InjectionData::calcInjectionTime(s * 8, InjectionType::RhoAndIP), s * 2);
    // Integer nanoseconds are halved with the remainder dropped: 7 / 2 = 3.
    EXPECT_EQ(InjectionData::calcInjectionTime(HighPrecisionTime::fromNanoseconds(7),
                                               InjectionType::RhoOnly),
              HighPrecisionTime::fromNanoseconds(3));
    // With a unit as third argument the result is a count of that unit, rounded down: 8 s / 2 =
    // 4000 ms, and 4000 / 3 = 1333.
    EXPECT_EQ(InjectionData::calcInjectionTime(s * 8, InjectionType::RhoOnly,
                                               HighPrecisionTime::s_millisecond * 3),
              1333u);
    // A value outside the named types gets factor 1, like a wave whose injection lasts the whole
    // period, so the division by the factor stays defined.
    EXPECT_EQ(InjectionData::getDutyCycleFactor(static_cast<InjectionType>(7)), 1u);
    EXPECT_EQ(InjectionData::getDutyCycleFactor(InjectionType::RhoOnly), 2u);
    EXPECT_EQ(InjectionData::getDutyCycleFactor(InjectionType::RhoAndIP), 4u);
    EXPECT_EQ(InjectionData::fromDutyCycleFactor(2), InjectionType::RhoOnly);
    EXPECT_EQ(InjectionData::fromDutyCycleFactor(4), InjectionType::RhoAndIP);
    // Factor 1 and unknown factors both map to Undefined, so the two conversions are inverse to
    // each other only for 2 and 4.
    EXPECT_EQ(InjectionData::fromDutyCycleFactor(1), InjectionType::Undefined);
    EXPECT_EQ(InjectionData::fromDutyCycleFactor(3), InjectionType::Undefined);
}

// 7 s / 4 = 1.75 s is not a listed injection time, and neither is the zero that an unset period
// gives.
TEST(InjectionData, NonStandardPeriodsAreRefused) {
    EXPECT_THROW(InjectionData(s * 7, InjectionType::RhoAndIP), std::out_of_range);
    EXPECT_THROW(InjectionData(HighPrecisionTime(), InjectionType::RhoOnly), std::out_of_range);
    InjectionData dummy;
    EXPECT_THROW(dummy.setInjectionType(InjectionType::RhoAndIP), std::out_of_range);
    EXPECT_EQ(dummy.getInjectionType(), InjectionType::RhoAndIP); // stored before the lookup
    EXPECT_EQ(dummy.getPeriodData(), nullptr);
}

// The period that the list cannot time is named, with the injection time it
// would need: a 0.5 s factor-4 wave switches every 0.125 s.
TEST(InjectionData, AnUnsupportedPeriodIsNamed) {
    expectFailure<std::out_of_range>(
        [] { InjectionData(HighPrecisionTime(0.5), InjectionType::RhoAndIP); },
        "unsupported injection period 0.5 s: its injection time 0.125 s (duty-cycle factor 4) is "
        "not in the injection list");
    // A period alone triggers no lookup, so 0.5 s is accepted here. The refusal comes only once a
    // type is added and the entry is needed.
    InjectionData detected(HighPrecisionTime(0.5));
    expectFailure<std::out_of_range>(
        [&] { detected.setInjectionType(InjectionType::RhoAndIP); },
        "unsupported injection period 0.5 s: its injection time 0.125 s (duty-cycle factor 4) is "
        "not in the injection list");
    // The same period as a factor-2 wave switches every 0.25 s, which is listed.
    EXPECT_NE(InjectionData(HighPrecisionTime(0.5), InjectionType::RhoOnly).getPeriodData(),
              nullptr);
}

// Once two facts are set they fix the third, so a setter for a single fact refuses to break the
// link. The expectState call after the three refusals shows that none of them changed anything.
TEST(InjectionData, SettersRefuseToChangeAFixedFact) {
    InjectionData data(s * 8, InjectionType::RhoAndIP);
    expectFailure<std::logic_error>([&] { data.setPeriod(s * 16); },
                                    "cannot set period if injection type and period data are set");
    expectFailure<std::logic_error>([&] { data.setPeriodData(entryOf(4)); },
                                    "cannot set period data if injection type and period are set");
    expectFailure<std::logic_error>([&] { data.setInjectionType(InjectionType::RhoOnly); },
                                    "cannot set injection type if period and period data are set");
    expectState(data, {s * 8, InjectionType::RhoAndIP, entryOf(2)});
    // Giving two facts at once replaces the old state and derives the third anew: 16 s / 4 selects
    // the 4 s entry.
    data.setPeriodData(s * 16, InjectionType::RhoAndIP);
    expectState(data, {s * 16, InjectionType::RhoAndIP, entryOf(4)});
}

TEST(InjectionData, SettersDeriveTheMissingFact) {
    struct Case {
        const char* name;
        InjectionData start;
        // A plain function pointer, so the lambdas in the table cannot capture. They can still use
        // s and entryOf, which live at namespace scope.
        void (*change)(InjectionData&);
        Expected expected;
    };
    // Each single setter completes whichever fact is missing: 16 s as RhoOnly takes the 8 s entry,
    // RhoAndIP on the 1 s entry gives 4 s, and the 4 s entry on RhoAndIP gives 16 s. Undefined or
    // null input derives nothing and leaves the fact not passed as it was. That is why 9 s with
    // null data keeps RhoAndIP although 9 s / 4 is not listed: no lookup takes place.
    const Case cases[] = {
        {"type on period",
         InjectionData(s * 16),
         [](InjectionData& d) { d.setInjectionType(InjectionType::RhoOnly); },
         {s * 16, InjectionType::RhoOnly, entryOf(8)}},
        {"type on data",
         InjectionData(InjectionType::Undefined, entryOf(1)),
         [](InjectionData& d) { d.setInjectionType(InjectionType::RhoAndIP); },
         {s * 4, InjectionType::RhoAndIP, entryOf(1)}},
        {"undefined type",
         InjectionData(s * 16),
         [](InjectionData& d) { d.setInjectionType(InjectionType::Undefined); },
         {s * 16, InjectionType::Undefined, nullptr}},
        {"period on data",
         InjectionData(InjectionType::Undefined, entryOf(1)),
         [](InjectionData& d) { d.setPeriod(s * 2); },
         {s * 2, InjectionType::RhoOnly, entryOf(1)}},
        {"period on type",
         InjectionData(InjectionType::RhoAndIP),
         [](InjectionData& d) { d.setPeriod(s * 32); },
         {s * 32, InjectionType::RhoAndIP, entryOf(8)}},
        {"period on nothing",
         InjectionData(),
         [](InjectionData& d) { d.setPeriod(s * 5); },
         {s * 5, InjectionType::Undefined, nullptr}},
        {"period and undefined type keep data",
         InjectionData(InjectionType::Undefined, entryOf(1)),
         [](InjectionData& d) { d.setPeriodData(s * 3, InjectionType::Undefined); },
         {s * 3, InjectionType::Undefined, entryOf(1)}},
        {"period and data",
         InjectionData(s * 8, InjectionType::RhoAndIP),
         [](InjectionData& d) { d.setPeriodData(s * 8, entryOf(4)); },
         {s * 8, InjectionType::RhoOnly, entryOf(4)}},
        {"period and no data keeps type",
         InjectionData(s * 8, InjectionType::RhoAndIP),
         [](InjectionData& d) { d.setPeriodData(s * 9, std::shared_ptr<InjectionPeriodData>()); },
         {s * 9, InjectionType::RhoAndIP, nullptr}},
        {"type and data",
         InjectionData(s * 8, InjectionType::RhoAndIP),
         [](InjectionData& d) { d.setPeriodData(InjectionType::RhoOnly, entryOf(16)); },
         {s * 32, InjectionType::RhoOnly, entryOf(16)}},
        {"undefined type and data keep period",
         InjectionData(s * 8, InjectionType::RhoAndIP),
         [](InjectionData& d) { d.setPeriodData(InjectionType::Undefined, entryOf(16)); },
         {s * 8, InjectionType::Undefined, entryOf(16)}},
        {"data on period",
         InjectionData(s * 8),
         [](InjectionData& d) { d.setPeriodData(entryOf(4)); },
         {s * 8, InjectionType::RhoOnly, entryOf(4)}},
        {"data on type",
         InjectionData(InjectionType::RhoAndIP),
         [](InjectionData& d) { d.setPeriodData(entryOf(4)); },
         {s * 16, InjectionType::RhoAndIP, entryOf(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is const, so the change is applied to a copy of the starting state.
        InjectionData data = c.start;
        c.change(data);
        expectState(data, c.expected);
    }
}

} // namespace
