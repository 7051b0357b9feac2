#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/channel/ChannelDataFilter.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"
#include "signalcore/filters/tests/DriftTestSupport.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_Reader.h"
#include "signalcore/model/tests/FakeModel.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/IV_SynchronizedStart.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

const Names s_extractors = {
    "AlternatingFilter",
    "ConstantSPFilter",
    "LinearSPFilter",
    "QuadraticSPFilter",
    "CubicSPFilter",
    "ReversedConstantSPFilter",
    "ReversedLinearSPFilter",
    "ReversedQuadraticSPFilter",
    "ReversedCubicSPFilter",
    "NOKTSpline",
    "ElectrodePolarizationFilter",
    "MeanSubtractingFilter",
    "MedianSubtractingFilter",
    "NewAlternatingFilter",
    "NewConstantSPFilter",
    "NewLinearSPFilter",
    "NewQuadraticSPFilter",
    "NewCubicSPFilter",
    "NewReversedConstantSPFilter",
    "NewReversedLinearSPFilter",
    "NewReversedQuadraticSPFilter",
    "NewReversedCubicSPFilter",
    "PSSplineFilter",
    "AlternativeRecursiveFilter",
    "NewAlternativeRecursiveFilter",
    "NOKTSplineRecursiveFilter",
    "ElectrodePolarizationRecursiveFilter",
    "MeanSubtractingRecursiveFilter",
    "MedianSubtractingRecursiveFilter",
    "PSSplineRecursiveFilter",
    "ConstantRecursiveFilter",
    "LinearRecursiveFilter",
    "NewLinearRecursiveFilter",
    "ReversedLinearRecursiveFilter",
    "NewReversedLinearRecursiveFilter",
};
const Names s_smoothing = {"ExpAvgFilter",
                           "GaussianFilter",
                           "HampelFilter",
                           "Harmonic50HzFilter",
                           "Harmonic60HzFilter",
                           "Harmonic50ThirdHzFilter",
                           "HarmonicHzFilter",
                           "MeanSmoothingFilter",
                           "MedianSmoothingFilter",
                           "SavitzkyGolayCubicFilter",
                           "SavitzkyGolayQuniticFilter"};
const Names s_post_processing = {"DeSpikeFilter"};
const Names s_detectors = {"BTFrontDetector", "ExpAvgFrontDetector", "MexicanHatFrontDetector",
                           "SamrelFrontDetector", "ZFrontDetector"};
const Names s_channel = {"Frequency50Filter", "NoOpFilter"};

// Every family lists its types in the load-time order, and every name
// builds an object of that very type, reporting the name and its position
// as id, as its copy does.
TEST(LoadTimeTable, EveryFamilyHoldsItsTypesInTheirOrder) {
    EXPECT_EQ(PSExtractor::getTypeNameList(), s_extractors);
    EXPECT_EQ(SmoothingFilter::getTypeNameList(), s_smoothing);
    EXPECT_EQ(PostProcessingFilter::getTypeNameList(), s_post_processing);
    EXPECT_EQ(FrontDetector::getTypeNameList(), s_detectors);
    EXPECT_EQ(ChannelDataFilter::getTypeNameList(), s_channel);

    for (std::size_t id = 0; id < s_extractors.size(); ++id) {
        const std::unique_ptr<PSExtractor> extractor(
            PSExtractor::buildPSExtractor(s_extractors[id]));
        ASSERT_TRUE(extractor) << s_extractors[id];
        const std::unique_ptr<PSExtractor> copy(extractor->clone());
        for (const PSExtractor* e : {extractor.get(), copy.get()}) {
            EXPECT_EQ(e->getTypeName(), s_extractors[id]);
            EXPECT_EQ(e->getTypeId(), id);
        }
    }
    for (std::size_t id = 0; id < s_smoothing.size(); ++id) {
        const std::unique_ptr<SmoothingFilter> filter(
            SmoothingFilter::buildSmoothingFilter(s_smoothing[id], 2));
        ASSERT_TRUE(filter) << s_smoothing[id];
        const std::unique_ptr<SmoothingFilter> copy(filter->clone());
        EXPECT_EQ(copy->getTypeName(), s_smoothing[id]);
        EXPECT_EQ(copy->getTypeId(), id);
    }
    const std::unique_ptr<PostProcessingFilter> despike(
        PostProcessingFilter::buildPostProcessingFilter("DeSpikeFilter", 2));
    ASSERT_TRUE(despike);
    EXPECT_EQ(std::unique_ptr<PostProcessingFilter>(despike->clone())->getTypeId(), 0u);
    for (std::size_t id = 0; id < s_detectors.size(); ++id) {
        const std::unique_ptr<FrontDetector> detector(
            FrontDetector::buildDetector(s_detectors[id]));
        ASSERT_TRUE(detector) << s_detectors[id];
        EXPECT_EQ(detector->getTypeName(), s_detectors[id]);
        EXPECT_EQ(detector->getTypeId(), id);
    }
    auto device = std::make_shared<fakes::FakeDevice>(1, 2);
    auto status = std::make_shared<fakes::FakeStatus>(device, HighPrecisionTime(),
                                                      drifttest::s_millisecond, 10);
    fakes::FakeChannel channel(status, 0, fakes::dipole(0.0, 5.0), std::vector<double>(10));
    for (std::size_t id = 0; id < s_channel.size(); ++id) {
        const std::unique_ptr<ChannelDataFilter> filter(
            ChannelDataFilter::buildChannelDataFilter(s_channel[id], channel));
        ASSERT_TRUE(filter) << s_channel[id];
        EXPECT_EQ(filter->getTypeName(), s_channel[id]);
        EXPECT_EQ(filter->getTypeId(), id);
        EXPECT_FALSE(ChannelDataFilter::checkFilterPs(s_channel[id]));
    }
}

// SignalCore takes the progress text ids 0 to 7 while it loads: the
// recording reader's page text first, then the stack processing's texts of
// the synchronised injection and of the synchronised start, the
// result-file reader's last.
TEST(LoadTimeTable, SignalCoreHoldsTextIdsZeroToSeven) {
    EXPECT_EQ(IV_File_Reader::s_reading_file_page_text_id, 0u);
    EXPECT_EQ(IV_SynchronizedInjection::s_prossessing_stacks_text_id, 1u);
    EXPECT_EQ(IV_SynchronizedInjection::s_extracting_ps_text_id, 2u);
    EXPECT_EQ(IV_SynchronizedInjection::s_fitting_colecole_text_id, 3u);
    EXPECT_EQ(IV_SynchronizedStart::s_prossessing_stacks_text_id, 4u);
    EXPECT_EQ(IV_SynchronizedStart::s_extracting_ps_text_id, 5u);
    EXPECT_EQ(IV_SynchronizedStart::s_fitting_colecole_text_id, 6u);
    EXPECT_EQ(Result_Reader::s_reading_file_text_id, 7u);
    EXPECT_EQ(ProgressCallback::addTextId(), 8u);
}

// Fronts and periods come from recorded data: whatever they say, no
// extractor reads or writes outside the record (the sanitizer builds watch
// this), the record keeps its size, and a failure is a standard exception.
TEST(DriftExtractorInput, FrontsAndPeriodsFromOutsideStayInsideTheRecord) {
    constexpr std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    const std::vector<std::vector<std::uint64_t>> frontSets = {
        {},           {0},          {299},
        {300},        {1000, 2000}, {250, 260, 270, 280, 290, 299},
        {0, 5},       {290, 10, 5}, {5, 40, huge},
        {huge, huge}, {0, 1, 2, 3}, {huge - 3}};
    const std::vector<std::uint64_t> periods = {
        2, 3, 20, 21, 250, 299, 300, 301, std::uint64_t{1} << 40, huge};
    const std::vector<double> input = drifttest::SquareWave{10, 10, 28, 10}.samples();
    for (const std::string& name : s_extractors) {
        const auto extractor = drifttest::build(name);
        // The polarisation fit ignores the fronts and is slow: only the
        // periods that leave it nothing to fit.
        const bool fits = name.find("ElectrodePolarization") != std::string::npos;
        for (const auto& fronts : frontSets) {
            for (const std::uint64_t period : periods) {
                if (fits && period < input.size()) {
                    continue;
                }
                for (const InjectionType type : {InjectionType::RhoOnly, InjectionType::RhoAndIP}) {
                    std::vector<double> x = input;
                    try {
                        extractor->executeInPlace(x, period, HighPrecisionTime(0.001), fronts,
                                                  type);
                    } catch (const std::exception&) {
                        EXPECT_EQ(x, input) << name << ": a failure leaves the record unchanged";
                    }
                    EXPECT_EQ(x.size(), input.size()) << name;
                }
            }
        }
    }
}

// A period of 0 or 1 leaves every extractor nothing to do.
TEST(DriftExtractorInput, APeriodBelowTwoChangesNothing) {
    const std::vector<double> input = drifttest::SquareWave{3, 4, 10, 3}.samples();
    for (const std::string& name : s_extractors) {
        for (const std::uint64_t period : {0u, 1u}) {
            std::vector<double> x = input;
            EXPECT_EQ(drifttest::build(name)->executeInPlace(x, period, drifttest::s_millisecond,
                                                             {3, 7, 11}, InjectionType::RhoOnly),
                      0.0)
                << name << ", period " << period;
            EXPECT_EQ(x, input) << name << ", period " << period;
        }
    }
}

} // namespace
