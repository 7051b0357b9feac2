// The result selector's predicate over the processing choices, and its
// registry-checked names.

#include "signalcore/model/ResultSelector.h"

#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"
#include "signalcore/model/ResultComparator.h"
#include "signalcore/model/tests/ResultTestDoubles.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using FilterList = ResultSelector::FilterList;

// These checks fail the build rather than a test run. A const or reference member added to
// ResultComparator, for instance, would remove its implicit copy assignment and stop here.
static_assert(std::is_copy_assignable_v<ResultComparator> &&
              std::is_move_constructible_v<ResultComparator>);
// A comparator cannot be made without constructor arguments; giving it a default constructor
// breaks this line.
static_assert(!std::is_default_constructible_v<ResultComparator>);

// Types registered for these tests only, beside the built-in ones.
class SelectorTestDetector : public FrontDetectorImpl<SelectorTestDetector> {
public:
    static inline const std::string s_type_name = "SelectorTestDetector";
    // The initialiser registers the type as a side effect of static initialisation, so no test has
    // to call anything first. It reads s_type_name, which must therefore stay declared above it.
    static inline const std::uint64_t s_registration_id =
        FrontDetector::registerFrontDetectorType(s_type_name, &SelectorTestDetector::create);
    // Reports no front whatever the samples are. The tests select by the registered name and do
    // not depend on any detection.
    Result detect(ProgressCallback&, const std::vector<double>&, std::uint64_t, double,
                  std::uint64_t) const override {
        return notFound();
    }
};

// Follows the same pattern as SelectorTestDetector, in the extractor registry: a name, then the
// registration that reads it.
class SelectorTestExtractor : public PSExtractorImpl<SelectorTestExtractor> {
public:
    static inline const std::string s_type_name = "SelectorTestExtractor";
    static inline const std::uint64_t s_registration_id =
        PSExtractor::registerPSExtractorType(s_type_name, &SelectorTestExtractor::create);
    // Leaves the samples untouched and returns 0.0, since only the name of the extractor matters
    // to the selector cases.
    double executeInPlace(std::vector<double>&, std::uint64_t, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>&, InjectionType) const override {
        return 0.0;
    }
};

// Passes the concrete class T on to SmoothingFilterImpl, so that SmoothingA and SmoothingB share
// this empty filter while each keeps its own name and registration. With a name held here instead,
// the two could not be told apart by a filter list.
template <class T> class SelectorTestSmoothing : public SmoothingFilterImpl<T> {
public:
    using SmoothingFilterImpl<T>::SmoothingFilterImpl;
    void executeInPlace(std::vector<double>&, const HighPrecisionTime&) const override {}
};

// Two distinct filters are needed so that a list can differ from another in its order alone, as
// {A, B} against {B, A}.
class SmoothingA : public SelectorTestSmoothing<SmoothingA> {
public:
    using SelectorTestSmoothing::SelectorTestSmoothing;
    static inline const std::string s_type_name = "SelectorTestSmoothingA";
    static inline const std::uint64_t s_registration_id =
        SmoothingFilter::registerSmoothingFilterType(s_type_name, &SmoothingA::create);
};

class SmoothingB : public SelectorTestSmoothing<SmoothingB> {
public:
    using SelectorTestSmoothing::SelectorTestSmoothing;
    static inline const std::string s_type_name = "SelectorTestSmoothingB";
    static inline const std::uint64_t s_registration_id =
        SmoothingFilter::registerSmoothingFilterType(s_type_name, &SmoothingB::create);
};

// Short copies of the registered names. They are defined after the classes above, so those names
// are already initialised when they are copied.
const std::string s_detector = SelectorTestDetector::s_type_name;
const std::string s_extractor = SelectorTestExtractor::s_type_name;
const std::string s_a = SmoothingA::s_type_name;
const std::string s_b = SmoothingB::s_type_name;

// A result of an 8 s period (8000 samples of 1 ms) with the given choices.
struct Choices {
    // The defaults form the baseline that s_keep leaves unchanged. Most rows select against one of
    // these values, so changing a default changes which rows are accepted.
    InjectionType type = InjectionType::RhoAndIP;
    std::string detector = s_detector;
    // Each entry pairs a filter name with its parameter, and both take part in the comparison: {A,
    // 3} does not match {A, 4}.
    FilterList filters{{s_a, 3}};
    std::string extractor = s_extractor;
    PolarizationComputeType polarization = PolarizationComputeType::Standard;
    ResultComputationType computation = ResultComputationType::SoftwareComputed;
    bool has_v_channel = true;
};

// Builds a new result on each call, so a case cannot disturb the next one. The names are stored
// through ResultAccess as given, which lets a case use a detector such as "other" that the
// selector itself would refuse.
std::shared_ptr<BareInjectionResult> resultWith(const Choices& choices) {
    auto result = std::make_shared<ComputedInjectionResult>(0, 0, 8000, 0);
    if (choices.has_v_channel) {
        // The millisecond sampling of this status is what turns 8000 samples into 8 s. The table
        // expects an injection time of 8 / 4 = 2 s from it for RhoAndIP, and 8 / 2 = 4 s for
        // RhoOnly.
        auto status = std::make_shared<resulttest::StubStatus>(
            std::make_shared<resulttest::StubDevice>(1, 1), 0, HighPrecisionTime(),
            HighPrecisionTime::s_millisecond);
        ResultAccess::setChannels(
            *result, std::make_shared<resulttest::BareStubChannel>(0, status, Quadrupole(), true),
            nullptr);
    }
    ResultAccess::setInjectionType(*result, choices.type);
    ResultAccess::setNames(*result, choices.detector, choices.filters, choices.extractor);
    ResultAccess::setPolarizationComputeType(*result, choices.polarization);
    result->setComputationType(choices.computation);
    return result;
}

// One row of the table: narrow sets criteria on a default selector, change edits the baseline
// Choices, and accepted is the answer expected when that selector is called on the resulting
// result.
struct SelectorCase {
    const char* name;
    std::function<void(ResultSelector&)> narrow;
    std::function<void(Choices&)> change;
    bool accepted;
};

// GoogleTest finds this overload through the namespace of SelectorCase and prints the row's name
// in its messages instead of the raw bytes of the struct.
void PrintTo(const SelectorCase& c, std::ostream* os) {
    *os << c.name;
}

// Used for rows where only the selector varies, so the result keeps the baseline choices.
const auto s_keep = [](Choices&) {};
// Leaves the selector as constructed, with no criterion set.
const auto s_any = [](ResultSelector&) {};

const SelectorCase s_cases[] = {
    {"default accepts", s_any, s_keep, true},
    {"default accepts another choice of everything", s_any,
     [](Choices& c) {
         // The values are positional and must follow the member order of Choices. The last one
         // removes the V channel, so acceptance also shows that a default selector does not need
         // the injection time.
         c = {InjectionType::RhoOnly,
              "",
              {},
              "",
              PolarizationComputeType{0},
              ResultComputationType::DeviceComputed,
              false};
     },
     true},
    {"type RhoOnly rejects RhoAndIP",
     [](ResultSelector& s) { s.selectInjectionType(InjectionType::RhoOnly); }, s_keep, false},
    {"type RhoOnly accepts RhoOnly",
     [](ResultSelector& s) { s.selectInjectionType(InjectionType::RhoOnly); },
     [](Choices& c) { c.type = InjectionType::RhoOnly; }, true},
    {"type Undefined accepts any",
     [](ResultSelector& s) { s.selectInjectionType(InjectionType::Undefined); },
     [](Choices& c) { c.type = InjectionType::RhoOnly; }, true},
    {"detector equal", [](ResultSelector& s) { s.selectFrontDet(s_detector); }, s_keep, true},
    {"detector differs in case", [](ResultSelector& s) { s.selectFrontDet(s_detector); },
     [](Choices& c) { c.detector = "selectortestdetector"; }, false},
    {"detector missing", [](ResultSelector& s) { s.selectFrontDet(s_detector); },
     [](Choices& c) { c.detector = ""; }, false},
    {"filters equal",
     [](ResultSelector& s) {
         s.selectDataFilters({{s_a, 3}});
     },
     s_keep, true},
    {"filters of another count",
     [](ResultSelector& s) {
         s.selectDataFilters({{s_a, 3}});
     },
     [](Choices& c) {
         // The first entry still equals the selected one, so a comparison that stopped at the end
         // of the shorter list would accept this result wrongly.
         c.filters = {{s_a, 3}, {s_b, 1}};
     },
     false},
    {"filter of another parameter",
     [](ResultSelector& s) {
         s.selectDataFilters({{s_a, 3}});
     },
     [](Choices& c) {
         c.filters = {{s_a, 4}};
     },
     false},
    {"filters in another order",
     [](ResultSelector& s) {
         s.selectDataFilters({{s_a, 3}, {s_b, 1}});
     },
     [](Choices& c) {
         // Both lists hold the same two entries; only the order makes them differ, as the filters
         // are compared position by position.
         c.filters = {{s_b, 1}, {s_a, 3}};
     },
     false},
    {"filters in the same order",
     [](ResultSelector& s) {
         s.selectDataFilters({{s_a, 3}, {s_b, 1}});
     },
     [](Choices& c) {
         c.filters = {{s_a, 3}, {s_b, 1}};
     },
     true},
    {"empty filter list accepts any", [](ResultSelector& s) { s.selectDataFilters({}); },
     [](Choices& c) {
         // An empty selection puts no condition on the filters, so it cannot be used to ask for
         // results that had no filter at all.
         c.filters = {{s_b, 7}};
     },
     true},
    {"extractor equal", [](ResultSelector& s) { s.selectPsExtractor(s_extractor); }, s_keep, true},
    {"extractor differs", [](ResultSelector& s) { s.selectPsExtractor(s_extractor); },
     [](Choices& c) { c.extractor = "AlternatingFilter"; }, false},
    {"injection time 2 s of an 8 s RhoAndIP period",
     [](ResultSelector& s) { s.selectInjTime(HighPrecisionTime(2.0)); }, s_keep, true},
    {"injection time 2 s against RhoOnly's 4 s",
     [](ResultSelector& s) { s.selectInjTime(HighPrecisionTime(2.0)); },
     [](Choices& c) { c.type = InjectionType::RhoOnly; }, false},
    {"injection time off by a nanosecond",
     [](ResultSelector& s) { s.selectInjTime(HighPrecisionTime::fromNanoseconds(2'000'000'001)); },
     s_keep, false},
    {"polarisation method equal",
     [](ResultSelector& s) { s.selectPolarizationComputeType(PolarizationComputeType::Standard); },
     s_keep, true},
    {"polarisation method differs",
     [](ResultSelector& s) { s.selectPolarizationComputeType(PolarizationComputeType::OhmicDrop); },
     s_keep, false},
    {"polarisation method 4 accepts any",
     [](ResultSelector& s) { s.selectPolarizationComputeType(PolarizationComputeType{4}); },
     [](Choices& c) { c.polarization = PolarizationComputeType::ExpoFit; }, true},
    {"computation type 1 accepts software computed",
     [](ResultSelector& s) {
         s.selectResultComputationType(ResultComputationType::SoftwareComputed);
     },
     s_keep, true},
    {"computation type 1 rejects batch computed",
     [](ResultSelector& s) {
         // The computation type is compared by its exact value: a batch computed result does not
         // count as a software computed one.
         s.selectResultComputationType(ResultComputationType::SoftwareComputed);
     },
     [](Choices& c) { c.computation = ResultComputationType::BatchComputed; }, false},
    {"computation type 21 accepts any",
     [](ResultSelector& s) { s.selectResultComputationType(ResultComputationType{21}); },
     [](Choices& c) { c.computation = ResultComputationType::AutoComputed; }, true},
    {"computation type 5 is no any-value",
     [](ResultSelector& s) { s.selectResultComputationType(ResultComputationType{5}); }, s_keep,
     false},
    // The type is tested first: a failing type keeps the injection time, which needs a V channel,
    // unread.
    {"a failing first criterion reads no more",
     [](ResultSelector& s) {
         s.selectInjectionType(InjectionType::RhoOnly);
         s.selectInjTime(HighPrecisionTime(2.0));
     },
     [](Choices& c) { c.has_v_channel = false; }, false},
    {"every criterion met",
     [](ResultSelector& s) {
         // All seven criteria are set together and each agrees with the baseline, including the 2
         // s derived from the 8 s period. A single mismatch would turn the answer to false.
         s.selectInjectionType(InjectionType::RhoAndIP);
         s.selectFrontDet(s_detector);
         s.selectDataFilters({{s_a, 3}});
         s.selectPsExtractor(s_extractor);
         s.selectInjTime(HighPrecisionTime(2.0));
         s.selectPolarizationComputeType(PolarizationComputeType::Standard);
         s.selectResultComputationType(ResultComputationType::SoftwareComputed);
     },
     s_keep, true},
};

class ResultSelectorTest : public ::testing::TestWithParam<SelectorCase> {};

// Selector and choices are both created afresh for each row, so the rows are independent of each
// other and of their order.
TEST_P(ResultSelectorTest, AcceptsTheResultsOfTheChosenProcessing) {
    const SelectorCase& c = GetParam();
    ResultSelector selector;
    c.narrow(selector);
    Choices choices;
    c.change(choices);
    EXPECT_EQ(selector(resultWith(choices)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Criteria, ResultSelectorTest, ::testing::ValuesIn(s_cases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique. "detector equal" becomes
                             // "detector_equal", so two rows whose names differ only in
                             // punctuation would collide.
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// Requires the exact message, not just the exception type. FAIL returns from this helper alone, so
// the calling test goes on with its next check; an exception of another type is not caught here.
void expectRuntimeError(const std::function<void()>& call, const char* message) {
    try {
        call();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

// Sets three valid criteria first, then makes calls that must throw, and finally uses the selector
// to prove that the earlier values are still in force.
TEST(ResultSelectorNamesTest, UnknownNamesThrowAndKeepTheCriterion) {
    ResultSelector selector;
    selector.selectFrontDet(s_detector);
    selector.selectPsExtractor(s_extractor);
    selector.selectDataFilters({{s_a, 3}});
    expectRuntimeError([&] { selector.selectFrontDet("NoSuchDetector"); },
                       "unknown front detector");
    // An empty name is refused like any unknown one; unlike an empty filter list, it does not lift
    // the criterion.
    expectRuntimeError([&] { selector.selectFrontDet(""); }, "unknown front detector");
    // The trailing space shows that names are looked up as they are, without trimming.
    expectRuntimeError([&] { selector.selectPsExtractor(s_extractor + " "); },
                       "unknown ps extractor");
    expectRuntimeError([&] { selector.selectPsExtractor(""); }, "unknown ps extractor");
    expectRuntimeError(
        [&] {
            // The first entry is valid and the second is not. The whole list must be refused: had
            // {B, 1} been stored before the throw, the baseline result with {A, 3} would be
            // rejected below.
            selector.selectDataFilters({{s_b, 1}, {"NoSuchFilter", 1}});
        },
        "unknown filter");

    Choices choices;
    EXPECT_TRUE(selector(resultWith(choices)));
    // Acceptance of the baseline alone could also come from criteria that had been cleared. The
    // rejections that follow rule this out for the detector and the filters.
    choices.detector = "other";
    EXPECT_FALSE(selector(resultWith(choices)));
    // Restores the default member values, so that the filter list is the only difference left and
    // the rejection can be traced to it.
    choices = {};
    choices.filters = {{s_b, 1}};
    EXPECT_FALSE(selector(resultWith(choices)));
}

TEST(ResultSelectorNamesTest, ADefaultSelectorResetsEveryCriterion) {
    ResultSelector selector;
    selector.selectFrontDet(s_detector);
    selector.selectInjectionType(InjectionType::RhoOnly);
    Choices choices;
    choices.detector = "other";
    EXPECT_FALSE(selector(resultWith(choices)));
    // The copy is taken before the reset and must keep both criteria, which shows that assigning
    // to the original does not reach into it.
    const ResultSelector copy = selector;
    selector = ResultSelector();
    EXPECT_TRUE(selector(resultWith(choices)));
    EXPECT_FALSE(copy(resultWith(choices)));
    // A null result is rejected even by a selector without criteria, so acceptance implies that
    // there is a result.
    EXPECT_FALSE(selector(nullptr));
}

TEST(ResultSelectorNamesTest, BuiltInNamesAreAccepted) {
    for (const std::string& name : FrontDetector::getTypeNameList())
        EXPECT_NO_THROW(ResultSelector().selectFrontDet(name)) << name;
    for (const std::string& name : PSExtractor::getTypeNameList())
        EXPECT_NO_THROW(ResultSelector().selectPsExtractor(name)) << name;
    // All smoothing filters go into one list and one call, so a failure here does not say which
    // name was refused, whereas the loops above print it.
    FilterList filters;
    for (const std::string& name : SmoothingFilter::getTypeNameList())
        filters.emplace_back(name, 1);
    EXPECT_NO_THROW(ResultSelector().selectDataFilters(filters));
}

} // namespace
