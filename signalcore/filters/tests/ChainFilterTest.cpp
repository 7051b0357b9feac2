/*
 * Tests the two filter chains, which are built from pairs of type name and scale and run their
 * members one after another on the same samples. A name is looked up among the registered filter
 * types, so the post-processing tests register a small filter of their own whose effect can be
 * summed by hand. The smoothing tests compare a chain with the same filters called directly, and
 * check that clones, copies and moves keep separate member lists. The remaining tests cover
 * unknown names and the sum a post-processing chain returns.
 */
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"
#include "signalcore/filters/smoothing/ExpAvgFilter.h"
#include "signalcore/filters/smoothing/MedianSmoothingFilter.h"
#include "signalcore/filters/tests/FilterTestSupport.h"
#include "signalcore/model/InjectionData.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using filtertest::randomSamples;
using filtertest::s_millisecond;
using Pairs = std::vector<std::pair<std::string, std::uint64_t>>;

// Adds its scale to every sample and returns the sum of the samples it
// was given.
class ShiftingFilter : public PostProcessingFilterImpl<ShiftingFilter> {
public:
    explicit ShiftingFilter(std::uint64_t scale) : PostProcessingFilterImpl(scale) {}
    double executeInPlace(std::vector<double>& samples, const InjectionData&,
                          const HighPrecisionTime&,
                          const std::vector<std::uint64_t>&) const override {
        double seen = 0.0;
        // Each sample is added before it is shifted, so the result tells what the previous member
        // left behind, not what this one wrote.
        for (double& s : samples) {
            seen += s;
            s += static_cast<double>(getScale());
        }
        return seen;
    }
    static inline const std::string s_type_name = "ShiftingFilter";
    // Registration runs during static initialisation, before any test asks a chain for
    // "ShiftingFilter". It reads s_type_name, which must therefore stay declared above it.
    static inline const std::uint64_t s_registration_id =
        PostProcessingFilter::registerPostProcessingFilterType(s_type_name, &create);
};

TEST(ChainSmoothingFilter, RunsItsMembersInOrderAndReportsThePairs) {
    ChainSmoothingFilter chain;
    const std::vector<double> x = randomSamples(200, 9);
    // A chain without members hands the record back unchanged.
    EXPECT_EQ(chain.execute(x, s_millisecond), x);
    chain.emplace_back("MedianSmoothingFilter", 5);
    chain.emplace_back("ExpAvgFilter", 3);
    EXPECT_EQ(chain.getNamesAndParams(),
              (Pairs{{"MedianSmoothingFilter", 5}, {"ExpAvgFilter", 3}}));
    // The first member added is the innermost call: the median runs on the record and the average
    // on its result. Both sides do the same arithmetic, so exact equality is expected.
    EXPECT_EQ(
        chain.execute(x, s_millisecond),
        ExpAvgFilter(3).execute(MedianSmoothingFilter(5).execute(x, s_millisecond), s_millisecond));
    // A chain is no registered type itself: it answers with the largest id, an empty name and
    // scale 0.
    EXPECT_EQ(chain.getTypeId(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(chain.getTypeName(), "");
    EXPECT_EQ(chain.getScale(), 0u);

    // Rebuilt from its pairs, a chain does the same.
    ChainSmoothingFilter rebuilt;
    for (const auto& [name, scale] : chain.getNamesAndParams()) {
        rebuilt.emplace_back(name, scale);
    }
    EXPECT_EQ(rebuilt.execute(x, s_millisecond), chain.execute(x, s_millisecond));
}

TEST(ChainSmoothingFilter, ClonesAndCopiesKeepTheirOwnMemberList) {
    ChainSmoothingFilter chain;
    chain.emplace_back("GaussianFilter", 2);
    std::unique_ptr<SmoothingFilter> clone(chain.clone());
    const ChainSmoothingFilter copy = chain;
    // Added after the clone and the copy were taken; a member list shared with either would show
    // two pairs there.
    chain.emplace_back("HampelFilter", 3);
    const Pairs one = {{"GaussianFilter", 2}};
    EXPECT_EQ(dynamic_cast<ChainSmoothingFilter&>(*clone).getNamesAndParams(), one);
    EXPECT_EQ(copy.getNamesAndParams(), one);

    ChainSmoothingFilter moved = std::move(chain);
    EXPECT_EQ(moved.getNamesAndParams().size(), 2u);
    EXPECT_TRUE(chain.getNamesAndParams().empty()); // NOLINT: the moved-from chain is empty
    // Assigning over a chain of two members must replace them, not append to them.
    moved = ChainSmoothingFilter(copy);
    EXPECT_EQ(moved.getNamesAndParams(), one);
}

TEST(Chains, SkipNamesThatNoTypeHas) {
    ChainSmoothingFilter smoothing;
    // Unknown names are dropped without an error, and the lookup is case-sensitive, so only the
    // middle one of these three becomes a member.
    smoothing.emplace_back("NoSuchFilter", 3);
    smoothing.emplace_back("MeanSmoothingFilter", 1);
    smoothing.emplace_back("meansmoothingfilter", 1);
    EXPECT_EQ(smoothing.getNamesAndParams(), (Pairs{{"MeanSmoothingFilter", 1}}));
    // At the ends the mean covers just the samples that exist: (0 + 3) / 2 = 1.5, while the middle
    // gives (0 + 3 + 0) / 3 = 1.
    EXPECT_EQ(smoothing.execute({0.0, 3.0, 0.0}, s_millisecond),
              (std::vector<double>{1.5, 1.0, 1.5}));

    ChainPostProcessingFilter post;
    post.emplace_back("", 4);
    EXPECT_TRUE(post.getNamesAndParams().empty());
    std::vector<double> samples = {1.0, 2.0};
    EXPECT_EQ(post.executeInPlace(samples, InjectionData(), s_millisecond, {0}), 0.0);
    EXPECT_EQ(samples, (std::vector<double>{1.0, 2.0}));
}

TEST(ChainPostProcessingFilter, SumsItsMembersOnTheSamplesTheyLeave) {
    ChainPostProcessingFilter chain;
    chain.emplace_back("ShiftingFilter", 2);
    chain.emplace_back("ShiftingFilter", 3);
    std::vector<double> samples = {1.0, 2.0};
    // The first sees 1 + 2, the second 3 + 4.
    EXPECT_EQ(chain.executeInPlace(samples, InjectionData(), s_millisecond, {}), 10.0);
    // Both shifts stay in the samples: 1 + 2 + 3 = 6 and 2 + 2 + 3 = 7.
    EXPECT_EQ(samples, (std::vector<double>{6.0, 7.0}));
    EXPECT_EQ(chain.getNamesAndParams(), (Pairs{{"ShiftingFilter", 2}, {"ShiftingFilter", 3}}));
    EXPECT_EQ(chain.getTypeId(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(chain.getTypeName(), "");

    const std::vector<double> original = {1.0, 2.0};
    std::unique_ptr<PostProcessingFilter> clone(chain.clone());
    // Unlike executeInPlace, execute returns the filtered samples and leaves its input alone.
    EXPECT_EQ(clone->execute(original, InjectionData(), s_millisecond, {}),
              (std::vector<double>{6.0, 7.0}));
    EXPECT_EQ(original, (std::vector<double>{1.0, 2.0}));
}

} // namespace
