/*
 * Pins the defaults of the processing option records, what copying and moving them does to their
 * shared filter pointers, when a sync window counts as set, and that an offset callback is reached
 * through its interface. One helper builds a changed record, and two others compare records, one
 * by plain fields and one by the addresses of the pointed-to objects. The copy and move tests are
 * parameterised over construction and assignment, so both forms must meet the same expectations.
 * Copies are expected to be shallow: reseating a pointer stays local, while changing a pointed-to
 * object shows through both records.
 */
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/processing/ProcessorOptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using NamesAndParams = std::vector<std::pair<std::string, std::uint64_t>>;

// Default-constructed, this is the value an unset window end has, so it serves both as the
// expected default and as the missing end in the window cases.
const HighPrecisionTime s_zero;
const HighPrecisionTime s_start(1'700'000'000, 0);
const HighPrecisionTime s_stop(1'700'000'600, 0);

// Needs a non-null smoothingFilter, since it dereferences the pointer first. A filter of another
// type makes the reference cast throw std::bad_cast, which fails the calling test.
const ChainSmoothingFilter& smoothingChain(const SyncOptions& options) {
    return dynamic_cast<const ChainSmoothingFilter&>(*options.smoothingFilter);
}

// A record whose every field differs from its default.
Processor::Options changedOptions() {
    // The detector, the smoothing chain and the extractor stay as the constructor made them. The
    // injection data and the post-processing filter are null by default, so they are filled here;
    // with all five pointers set, a move that leaves one behind or a copy that drops one can be
    // noticed.
    Processor::Options options;
    options.sync.useIWave = true;
    options.sync.injectionData = std::make_shared<InjectionData>();
    options.sync.windowStart = s_start;
    options.sync.windowStop = s_stop;
    options.sync.trimHalfPeriod = true;
    options.square.postProcessingFilter = std::make_shared<ChainPostProcessingFilter>();
    options.square.ipWindowing = InjectionPeriodData::IPWindowing::Logarithmic;
    options.square.statFunction = StatisticFunctionType::Median;
    options.square.fitColeCole = true;
    options.square.polarizationComputeType = PolarizationComputeType::ExpoFit;
    options.absRho = true;
    options.reversePolarity = true;
    options.useIPos = false;
    options.ignoreSyncWindow = false;
    options.syncAllSequences = false;
    return options;
}

// Mirrors the values set in changedOptions, so a field added there needs its check here too.
// Pointers are left out because this also runs on moved-from records, whose pointers are null
// while their plain fields remain.
void expectPlainFieldsOfChangedOptions(const Processor::Options& options) {
    EXPECT_TRUE(options.sync.useIWave);
    EXPECT_EQ(options.sync.windowStart, s_start);
    EXPECT_EQ(options.sync.windowStop, s_stop);
    EXPECT_TRUE(options.sync.trimHalfPeriod);
    EXPECT_EQ(options.square.ipWindowing, InjectionPeriodData::IPWindowing::Logarithmic);
    EXPECT_EQ(options.square.statFunction, StatisticFunctionType::Median);
    EXPECT_TRUE(options.square.fitColeCole);
    EXPECT_EQ(options.square.polarizationComputeType, PolarizationComputeType::ExpoFit);
    EXPECT_TRUE(options.absRho);
    EXPECT_TRUE(options.reversePolarity);
    EXPECT_FALSE(options.useIPos);
    EXPECT_FALSE(options.ignoreSyncWindow);
    EXPECT_FALSE(options.syncAllSequences);
}

// The five filter objects of a record, in field order.
std::vector<const void*> filterObjects(const Processor::Options& options) {
    // Untyped addresses let objects of five different classes be compared in one vector. They own
    // nothing and serve only for identity checks, so they must not be dereferenced.
    return {options.sync.frontDetector.get(), options.sync.smoothingFilter.get(),
            options.sync.injectionData.get(), options.square.psExtractor.get(),
            options.square.postProcessingFilter.get()};
}

TEST(OptionRecords, DefaultSyncOptions) {
    const SyncOptions options;
    ASSERT_NE(options.frontDetector, nullptr);
    // The pointer form of dynamic_cast gives null for another type, so this checks the concrete
    // class without throwing.
    EXPECT_NE(dynamic_cast<const BTFrontDetector*>(options.frontDetector.get()), nullptr);
    EXPECT_EQ(options.frontDetector->getTypeName(), "BTFrontDetector");
    ASSERT_NE(options.smoothingFilter, nullptr);
    // The default chain exists but holds no filters, so code may append to it without creating one
    // first.
    EXPECT_EQ(smoothingChain(options).getNamesAndParams(), NamesAndParams{});
    EXPECT_FALSE(options.useIWave);
    EXPECT_EQ(options.injectionData, nullptr);
    EXPECT_EQ(options.windowStart, s_zero);
    EXPECT_EQ(options.windowStop, s_zero);
    EXPECT_FALSE(options.trimHalfPeriod);
    EXPECT_FALSE(hasWindow(options));
}

TEST(OptionRecords, DefaultProcessSquareOptions) {
    const ProcessSquareOptions options;
    ASSERT_NE(options.psExtractor, nullptr);
    EXPECT_NE(dynamic_cast<const AlternatingFilter*>(options.psExtractor.get()), nullptr);
    EXPECT_EQ(options.psExtractor->getTypeName(), "AlternatingFilter");
    EXPECT_EQ(options.postProcessingFilter, nullptr);
    // Comparing the numbers rather than the enumerators makes the test fail as well when the
    // enumeration is reordered or renumbered.
    EXPECT_EQ(static_cast<int>(options.ipWindowing), 0);
    EXPECT_EQ(static_cast<int>(options.statFunction), 0);
    EXPECT_FALSE(options.fitColeCole);
    EXPECT_EQ(static_cast<int>(options.polarizationComputeType), 1);
}

TEST(OptionRecords, DefaultProcessorOptions) {
    const Processor::Options options;
    EXPECT_FALSE(options.absRho);
    EXPECT_FALSE(options.reversePolarity);
    EXPECT_TRUE(options.useIPos);
    EXPECT_TRUE(options.ignoreSyncWindow);
    EXPECT_TRUE(options.syncAllSequences);
    EXPECT_EQ(static_cast<int>(options.square.polarizationComputeType), 1);
    EXPECT_EQ(static_cast<int>(options.square.ipWindowing), 0);
    EXPECT_EQ(static_cast<int>(options.square.statFunction), 0);
    EXPECT_FALSE(options.square.fitColeCole);
    EXPECT_NE(options.sync.frontDetector, nullptr);
    EXPECT_NE(options.square.psExtractor, nullptr);
}

// If default records shared one filter object, appending to one record's smoothing chain would
// change the others. The two pointers that default to null are not compared, as they would be
// equal.
TEST(OptionRecords, EachDefaultRecordHasItsOwnFilters) {
    const Processor::Options first;
    const Processor::Options second;
    EXPECT_NE(first.sync.frontDetector, second.sync.frontDetector);
    EXPECT_NE(first.sync.smoothingFilter, second.sync.smoothingFilter);
    EXPECT_NE(first.square.psExtractor, second.square.psExtractor);
}

struct CopyCase {
    std::string name;
    // A plain function pointer is enough because the lambdas given below capture nothing.
    Processor::Options (*copy)(const Processor::Options&);
};

class OptionRecordCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(OptionRecordCopy, SharesEveryFilterAndCopiesThePlainFields) {
    const Processor::Options source = changedOptions();
    const Processor::Options copy = GetParam().copy(source);
    EXPECT_EQ(filterObjects(copy), filterObjects(source));
    expectPlainFieldsOfChangedOptions(copy);
}

TEST_P(OptionRecordCopy, ReplacingAPointerOfTheCopyLeavesTheSourceAlone) {
    const Processor::Options source = changedOptions();
    Processor::Options copy = GetParam().copy(source);
    // The address stays valid after the copy is reseated, because the source still holds its own
    // reference.
    const FrontDetector* const detector = source.sync.frontDetector.get();
    copy.sync.frontDetector = std::make_shared<BTFrontDetector>();
    // Drops only the copy's reference; the object lives on through the source.
    copy.sync.injectionData.reset();
    EXPECT_EQ(source.sync.frontDetector.get(), detector);
    EXPECT_NE(source.sync.injectionData, nullptr);
}

TEST_P(OptionRecordCopy, AChangeToASharedFilterIsSeenThroughBoth) {
    Processor::Options source = changedOptions();
    Processor::Options copy = GetParam().copy(source);
    // The chain starts empty, so the single entry {"MeanSmoothingFilter", 5} later read from the
    // source can only have come through the copy.
    dynamic_cast<ChainSmoothingFilter&>(*copy.sync.smoothingFilter)
        .emplace_back("MeanSmoothingFilter", 5);
    copy.sync.injectionData->setPeriod(HighPrecisionTime(4.0));
    EXPECT_EQ(smoothingChain(source.sync).getNamesAndParams(),
              (NamesAndParams{{"MeanSmoothingFilter", 5}}));
    EXPECT_EQ(source.sync.injectionData->getPeriod(), HighPrecisionTime(4.0));
}

INSTANTIATE_TEST_SUITE_P(CopyForms, OptionRecordCopy,
                         ::testing::Values(CopyCase{"Construction",
                                                    [](const Processor::Options& source) {
                                                        Processor::Options copy(source);
                                                        return copy;
                                                    }},
                                           CopyCase{"Assignment",
                                                    [](const Processor::Options& source) {
                                                        Processor::Options copy;
                                                        // The target already owns default filters, so
                                                        // assignment has to replace them as well as fill its
                                                        // null pointers.
                                                        copy = source;
                                                        return copy;
                                                    }}),
                         [](const auto& info) { return info.param.name; });

struct MoveCase {
    std::string name;
    // Both records are passed by reference because the test inspects the source after the move.
    void (*move)(Processor::Options& source, Processor::Options& target);
};

class OptionRecordMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(OptionRecordMove, EmptiesThePointersAndKeepsThePlainFields) {
    Processor::Options source = changedOptions();
    // Taken before the move, since afterwards the source has only null pointers to report.
    const std::vector<const void*> filters = filterObjects(source);
    Processor::Options target;
    GetParam().move(source, target);
    // A moved-from shared_ptr is guaranteed to be empty. If a record lost its move operations, for
    // instance through a user-declared destructor, std::move would fall back to copying and these
    // pointers would stay set.
    EXPECT_EQ(filterObjects(source), std::vector<const void*>(filters.size(), nullptr));
    expectPlainFieldsOfChangedOptions(source);
    EXPECT_EQ(filterObjects(target), filters);
    expectPlainFieldsOfChangedOptions(target);
}

INSTANTIATE_TEST_SUITE_P(
    MoveForms, OptionRecordMove,
    ::testing::Values(MoveCase{"Construction",
                               [](Processor::Options& source, Processor::Options& target) {
                                   Processor::Options moved(std::move(source));
                                   // The move under test is the construction above; this copy
                                   // shares the filters with the target, which keeps them alive
                                   // once the local record is destroyed.
                                   target = moved;
                               }},
                      MoveCase{"Assignment",
                               [](Processor::Options& source, Processor::Options& target) {
                                   target = std::move(source);
                               }}),
    [](const auto& info) { return info.param.name; });

TEST(OptionRecords, MovingTheSubRecordsAloneEmptiesTheirPointers) {
    Processor::Options source = changedOptions();
    const SyncOptions sync(std::move(source.sync));
    const ProcessSquareOptions square(std::move(source.square));
    // The 5 must match the number of pointers filterObjects lists: three from the sync record and
    // two from the square one.
    EXPECT_EQ(filterObjects(source), std::vector<const void*>(5, nullptr));
    EXPECT_NE(sync.frontDetector, nullptr);
    EXPECT_NE(square.psExtractor, nullptr);
    expectPlainFieldsOfChangedOptions(source);
}

struct WindowCase {
    std::string name;
    HighPrecisionTime start;
    HighPrecisionTime stop;
    // The result expected from hasWindow for this pair of ends.
    bool set;
};

class SyncWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SyncWindow, CountsOnlyWhenBothEndsDifferFromZero) {
    SyncOptions options;
    options.windowStart = GetParam().start;
    options.windowStop = GetParam().stop;
    EXPECT_EQ(hasWindow(options), GetParam().set);
}

// The last case runs from -1 ns to 1 ns: a check for ends greater than zero would reject its
// start, while a check for ends different from zero accepts both.
INSTANTIATE_TEST_SUITE_P(Ends, SyncWindow,
                         ::testing::Values(WindowCase{"NoEnd", s_zero, s_zero, false},
                                           WindowCase{"StartOnly", s_start, s_zero, false},
                                           WindowCase{"StopOnly", s_zero, s_stop, false},
                                           WindowCase{"BothEnds", s_start, s_stop, true},
                                           WindowCase{"OneNanosecondBeforeTheEpoch",
                                                      HighPrecisionTime::fromNanoseconds(-1),
                                                      HighPrecisionTime::fromNanoseconds(1), true}),
                         [](const auto& info) { return info.param.name; });

// Records every call, as the project pipeline's callback does.
class RecordingOffsetCallback : public Processor::OffsetCallback {
public:
    struct Call {
        // Keeps the address only, not a share of ownership, so it may dangle once the caller
        // releases the status.
        const DeviceStatus* status;
        bool applied;
        int seconds;
    };

    void offsettingStartTime(std::shared_ptr<const DeviceStatus> status, bool applied,
                             int seconds) override {
        // Stores the status without dereferencing it, so a null one is accepted, and appends so
        // that the calls stay in the order received.
        calls.push_back({status.get(), applied, seconds});
    }

    std::vector<Call> calls;
};

TEST(OffsetCallback, ReceivesEveryCallThroughTheInterface) {
    RecordingOffsetCallback recorder;
    // Calling through the base reference checks that the override is reached by virtual dispatch.
    Processor::OffsetCallback& callback = recorder;
    callback.offsettingStartTime(nullptr, true, -3);
    callback.offsettingStartTime(nullptr, false, 2);
    // An ASSERT stops the test here if a call is missing, before the indexing below could read
    // past the end.
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_TRUE(recorder.calls[0].applied);
    EXPECT_EQ(recorder.calls[0].seconds, -3);
    EXPECT_FALSE(recorder.calls[1].applied);
    EXPECT_EQ(recorder.calls[1].seconds, 2);
}

} // namespace
