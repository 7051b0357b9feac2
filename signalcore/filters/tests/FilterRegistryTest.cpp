/*
 * Checks the registries through which filters, detectors and drift extractors are listed, built by
 * name and given ids. A type's id is its position in its family's name list, so the tests compare
 * lists, ids and clones with the expected names below. The registries are shared by all tests of
 * the process, and one test adds a drift extractor for good; that family is therefore measured
 * against its current size and not against a fixed list. A last test checks the progress text ids
 * handed out during loading.
 */
#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/channel/ChannelDataFilter.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"
#include "signalcore/filters/smoothing/SmoothingFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/tests/FakeModel.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The index of a name here is the id its type must report, so the order counts as much as the
// spelling. A type registered in the middle shifts the ids of those after it. The order is not
// alphabetical: Harmonic50ThirdHzFilter comes after Harmonic60HzFilter.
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
const Names s_detectors = {"BTFrontDetector", "ExpAvgFrontDetector", "MexicanHatFrontDetector",
                           "SamrelFrontDetector", "ZFrontDetector"};
const Names s_post_processing = {"DeSpikeFilter"};
const Names s_channel = {"Frequency50Filter", "NoOpFilter"};

// Channel filters are built for a given channel, so their tests need one. This one carries ten
// zero samples, and only the sample time is left to the caller.
std::shared_ptr<fakes::FakeChannel> channelSampledEvery(const HighPrecisionTime& sampleTime) {
    auto device = std::make_shared<fakes::FakeDevice>(1, 2);
    auto status = std::make_shared<fakes::FakeStatus>(device, HighPrecisionTime(), sampleTime, 10);
    return std::make_shared<fakes::FakeChannel>(status, 0, fakes::dipole(0.0, 5.0),
                                                std::vector<double>(10));
}

TEST(FilterRegistry, ListsEachFamilyInRegistrationOrder) {
    EXPECT_EQ(SmoothingFilter::getTypeNameList(), s_smoothing);
    EXPECT_EQ(FrontDetector::getTypeNameList(), s_detectors);
    EXPECT_EQ(PostProcessingFilter::getTypeNameList(), s_post_processing);
    EXPECT_EQ(ChannelDataFilter::getTypeNameList(), s_channel);
    // Spelled out beside the full comparison to pin the two names that sorting would swap.
    EXPECT_EQ(SmoothingFilter::getTypeNameList().at(4), "Harmonic60HzFilter");
    EXPECT_EQ(SmoothingFilter::getTypeNameList().at(5), "Harmonic50ThirdHzFilter");
}

// Every name builds an object of that very type: it reports the name and
// its position as id, and so does its clone.
TEST(FilterRegistry, EveryNameBuildsItsOwnType) {
    for (std::size_t id = 0; id < s_smoothing.size(); ++id) {
        std::unique_ptr<SmoothingFilter> filter(
            SmoothingFilter::buildSmoothingFilter(s_smoothing[id], 3));
        // Stops the test on a null pointer, which the lines below would dereference.
        ASSERT_TRUE(filter) << s_smoothing[id];
        std::unique_ptr<SmoothingFilter> copy(filter->clone());
        // The clone must carry over the scale of 3 as well as the type, so both objects go through
        // the same checks.
        for (const SmoothingFilter* f : {filter.get(), copy.get()}) {
            EXPECT_EQ(f->getTypeName(), s_smoothing[id]);
            EXPECT_EQ(f->getTypeId(), id);
            EXPECT_EQ(f->getScale(), 3u);
        }
    }
    for (std::size_t id = 0; id < s_detectors.size(); ++id) {
        std::unique_ptr<FrontDetector> detector(FrontDetector::buildDetector(s_detectors[id]));
        ASSERT_TRUE(detector) << s_detectors[id];
        EXPECT_EQ(detector->getTypeName(), s_detectors[id]);
        EXPECT_EQ(detector->getTypeId(), id);
    }
    std::unique_ptr<PostProcessingFilter> despike(
        PostProcessingFilter::buildPostProcessingFilter("DeSpikeFilter", 4));
    ASSERT_TRUE(despike);
    std::unique_ptr<PostProcessingFilter> despikeCopy(despike->clone());
    // Only the clone is looked at: it can report the name and the scale of 4 only if both came
    // across from the original.
    EXPECT_EQ(despikeCopy->getTypeName(), "DeSpikeFilter");
    EXPECT_EQ(despikeCopy->getTypeId(), 0u);
    EXPECT_EQ(despikeCopy->getScale(), 4u);

    auto channel = channelSampledEvery(filtertest::s_millisecond);
    for (std::size_t id = 0; id < s_channel.size(); ++id) {
        std::unique_ptr<ChannelDataFilter> filter(
            ChannelDataFilter::buildChannelDataFilter(s_channel[id], *channel));
        ASSERT_TRUE(filter) << s_channel[id];
        EXPECT_EQ(filter->getTypeName(), s_channel[id]);
        EXPECT_EQ(filter->getTypeId(), id);
        EXPECT_FALSE(filter->filterPs());
        // clone() hands the copy back as a DataFilter, which has to be cast down to ask for its
        // type name. The cast pointer owns nothing and is valid only as long as copy lives.
        std::unique_ptr<DataFilter> copy(filter->clone());
        auto* registered = dynamic_cast<ChannelDataFilter*>(copy.get());
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->getTypeName(), s_channel[id]);
    }
}

TEST(FilterRegistry, UnknownNamesBuildNothing) {
    auto channel = channelSampledEvery(filtertest::s_millisecond);
    // Lookup is by exact name: neither a change of case nor a trailing space finds
    // BTFrontDetector. Every name is tried on all five families, and a miss gives a null pointer,
    // not an exception.
    for (const std::string name :
         {"", "btfrontdetector", "BTFrontDetector ", "MeanFilter", "ChainSmoothingFilter"}) {
        EXPECT_EQ(FrontDetector::buildDetector(name), nullptr) << name;
        EXPECT_EQ(SmoothingFilter::buildSmoothingFilter(name, 1), nullptr) << name;
        EXPECT_EQ(PostProcessingFilter::buildPostProcessingFilter(name, 1), nullptr) << name;
        EXPECT_EQ(PSExtractor::buildPSExtractor(name), nullptr) << name;
        EXPECT_EQ(ChannelDataFilter::buildChannelDataFilter(name, *channel), nullptr) << name;
    }
}

// Runs registerAgain, which must throw std::invalid_argument with exactly this message. The list
// is copied first and compared afterwards, because a refused call must neither add a name nor move
// one, which would change ids. An exception of another type is not caught here and fails the test.
template <class Register>
void expectDuplicateRefused(Register registerAgain, const std::string& message,
                            std::vector<std::string> (*list)()) {
    const Names before = list();
    try {
        registerAgain();
        ADD_FAILURE() << "registered twice: " << message;
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_EQ(list(), before);
}

TEST(FilterRegistry, RefusesASecondRegistrationOfAName) {
    // Three families share this wording, down to "period data filter"; the detectors have a text
    // of their own.
    const std::string filterText =
        "trying to register several times the period data filter type name: ";
    // A null factory will do in these calls, since the name is refused before anything could be
    // built with it.
    expectDuplicateRefused(
        [] { PostProcessingFilter::registerPostProcessingFilterType("DeSpikeFilter", nullptr); },
        filterText + "DeSpikeFilter", &PostProcessingFilter::getTypeNameList);
    expectDuplicateRefused(
        [] { SmoothingFilter::registerSmoothingFilterType("GaussianFilter", nullptr); },
        filterText + "GaussianFilter", &SmoothingFilter::getTypeNameList);
    expectDuplicateRefused(
        [] { ChannelDataFilter::registerChannelDataFilterType("NoOpFilter", nullptr, true); },
        filterText + "NoOpFilter", &ChannelDataFilter::getTypeNameList);
    expectDuplicateRefused(
        [] { FrontDetector::registerFrontDetectorType("ZFrontDetector", nullptr); },
        "trying to register several times the detector type name: ZFrontDetector",
        &FrontDetector::getTypeNameList);
    // The refused call passed true for this flag; the value from the first registration must still
    // stand.
    EXPECT_FALSE(ChannelDataFilter::checkFilterPs("NoOpFilter"));
}

// A minimal extractor with a result that is easy to recognise: it adds 1 to each sample and
// returns 2.5, whatever the period, fronts or type. The create function used for registering it
// comes from the base template.
class LaterExtractor : public PSExtractorImpl<LaterExtractor> {
public:
    double executeInPlace(std::vector<double>& samples, std::uint64_t, const HighPrecisionTime&,
                          const std::vector<std::uint64_t>&, InjectionType) const override {
        for (double& s : samples) {
            s += 1.0;
        }
        return 2.5;
    }

    static inline const std::string s_type_name = "LaterExtractor";
    // Stays 0 until the test stores the id that registration returns.
    static inline std::uint64_t s_registration_id = 0;
};

TEST(FilterRegistry, ALaterTypeTakesTheNextIdAndBuildsByName) {
    // Must be read before registering. Ids count from 0, so with n names present the new type gets
    // id n and the last place in the list.
    const std::size_t before = PSExtractor::getTypeNameList().size();
    LaterExtractor::s_registration_id =
        PSExtractor::registerPSExtractorType(LaterExtractor::s_type_name, &LaterExtractor::create);
    EXPECT_EQ(LaterExtractor::s_registration_id, before);
    EXPECT_EQ(PSExtractor::getTypeNameList().back(), "LaterExtractor");

    std::unique_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor("LaterExtractor"));
    ASSERT_TRUE(extractor);
    std::unique_ptr<PSExtractor> copy(extractor->clone());
    EXPECT_EQ(copy->getTypeName(), "LaterExtractor");
    EXPECT_EQ(copy->getTypeId(), before);

    // execute() returns the filtered samples and leaves its input alone, unlike executeInPlace();
    // the 2.5 does not show up in the result.
    const std::vector<double> samples = {1.0, 2.0};
    EXPECT_EQ(
        extractor->execute(samples, 2, filtertest::s_millisecond, {0}, InjectionType::RhoOnly),
        (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(samples, (std::vector<double>{1.0, 2.0}));
}

TEST(FilterRegistry, ChannelFilterPsFlagsAreTheRegisteredOnes) {
    EXPECT_FALSE(ChannelDataFilter::checkFilterPs("NoOpFilter"));
    EXPECT_FALSE(ChannelDataFilter::checkFilterPs("Frequency50Filter"));
    // A name that is not registered also answers false.
    EXPECT_FALSE(ChannelDataFilter::checkFilterPs("MeanFilter"));
}

TEST(FilterRegistry, ExecuteFiltersACopy) {
    std::unique_ptr<SmoothingFilter> filter(
        SmoothingFilter::buildSmoothingFilter("MeanSmoothingFilter", 1));
    // Scale 1 averages a sample with one neighbour on each side, and at the ends only with the one
    // there is: (0 + 3) / 2 = 1.5, then (0 + 3 + 0) / 3 = 1.
    const std::vector<double> samples = {0.0, 3.0, 0.0};
    EXPECT_EQ(filter->execute(samples, filtertest::s_millisecond),
              (std::vector<double>{1.5, 1.0, 1.5}));
    EXPECT_EQ(samples, (std::vector<double>{0.0, 3.0, 0.0}));
}

// SignalCore takes the progress text ids 0 to 7 while it loads, the
// reader's page text first; this executable asks for no other id.
TEST(ProgressTextIds, SignalCoreHoldsTheFirstEight) {
    EXPECT_EQ(IV_File_Reader::s_reading_file_page_text_id, 0u);
    // Asking for an id also takes it, so this holds only for the first call after loading; a
    // further one would no longer get 8.
    EXPECT_EQ(ProgressCallback::addTextId(), 8u);
}

} // namespace
