// Computed results: their construction, the members that copies and moves
// keep, and the few operations that change them.

#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/tests/ResultTestDoubles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using resulttest::BareStubChannel;
using resulttest::StubDevice;
using resulttest::StubStatus;

// Only the result and the synchronisation build polarities and parts.
static_assert(!std::is_constructible_v<ComputedIPPartialResult, std::uint64_t, std::uint64_t>);
static_assert(!std::is_constructible_v<ComputedIPResult, std::uint64_t, std::uint64_t>);
static_assert(std::is_constructible_v<ComputedInjectionResult, std::uint64_t, std::uint64_t,
                                      std::uint64_t, std::uint64_t>);
static_assert(std::is_copy_constructible_v<ComputedIPResult> &&
              std::is_move_assignable_v<ComputedIPResult>);

using Vector = std::vector<double>;

void expectPartSizes(const ComputedIPPartialResult& part, std::size_t windows, std::size_t curve) {
    EXPECT_EQ(part.getMIp(), Vector(windows, 0.0));
    EXPECT_EQ(part.getMIpError(), Vector(windows, 0.0));
    EXPECT_EQ(part.getCurve(), Vector(curve, 0.0));
    EXPECT_EQ(part.getCurveError(), Vector(curve, 0.0));
    for (const double value : {part.getIp(), part.getIpError(), part.getColeColeM(),
                               part.getColeColeTau(), part.getColeColeC(), part.getColeColeMError(),
                               part.getColeColeTauError(), part.getColeColeCError()})
        EXPECT_EQ(value, 0.0);
}

void expectPolaritySizes(const ComputedIPResult& polarity, std::size_t windows, std::size_t curve) {
    EXPECT_EQ(polarity.getPolarizationVoltage(), 0.0);
    EXPECT_EQ(polarity.getPolarizationVoltageError(), 0.0);
    EXPECT_EQ(polarity.getInjectedCurrent(), 0.0);
    EXPECT_EQ(polarity.getInjectedCurrentError(), 0.0);
    expectPartSizes(polarity.getAsc(), windows, curve);
    expectPartSizes(polarity.getDesc(), windows, curve);
}

TEST(ComputedResultTest, ConstructionFromCounts) {
    const ComputedInjectionResult result(2, 10, 100, 0);
    EXPECT_EQ(result.getTM(), (std::vector<std::uint64_t>{0, 0, 0}));
    EXPECT_EQ(result.getVStackData(), Vector(100, 0.0));
    EXPECT_EQ(result.getVStackError(), Vector(100, 0.0));
    EXPECT_TRUE(result.getIStackData().empty());
    EXPECT_TRUE(result.getIStackError().empty());
    expectPolaritySizes(result.getPosResult(), 2, 10);
    expectPolaritySizes(result.getNegResult(), 2, 10);

    EXPECT_FALSE(result.getIgnore());
    EXPECT_FALSE(result.getIgnoreM());
    EXPECT_TRUE(result.getFrontDetectorName().empty());
    EXPECT_TRUE(result.getDataFilters().empty());
    EXPECT_TRUE(result.getPSExtractor().empty());
    EXPECT_TRUE(result.getPostProcessingFilters().empty());
    EXPECT_EQ(result.getSpontaneousPotential(), 0.0);
    EXPECT_EQ(result.getSpontaneousPotentialError(), 0.0);
    for (const ElectrodeName name :
         {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N})
        EXPECT_EQ(result.getQuadrupole().get(name), nullptr);
    EXPECT_TRUE(result.getStackSamplesV().empty());
    EXPECT_TRUE(result.getStackSamplesI().empty());
    EXPECT_EQ(result.getVChan(), nullptr);
    EXPECT_EQ(result.getIChan(), nullptr);
    EXPECT_EQ(result.getVDelay(), 0u);
    EXPECT_EQ(result.getVEnd(), 0u);
    EXPECT_TRUE(result.getLostPPS());
    EXPECT_EQ(result.getPPSOffset(), 0);
    EXPECT_TRUE(result.isNoisy());
    EXPECT_EQ(result.getInjectionType(), InjectionType::RhoOnly);
    EXPECT_EQ(result.getOverloadedSamplesV(), 0u);
    EXPECT_EQ(result.getOverloadedSamplesI(), 0u);
    EXPECT_EQ(result.getStatFunction(), StatisticFunctionType::Average);
    EXPECT_EQ(static_cast<int>(result.getPolarizationComputeType()), 0);
    EXPECT_EQ(result.getComputationType(), ResultComputationType::SoftwareComputed);
    EXPECT_EQ(result.getOrigFile(), "computed");
    EXPECT_EQ(result.getSeqFile(), "");
    EXPECT_TRUE(result.isRXOnly());
    EXPECT_FALSE(result.isGapFiller());
    EXPECT_EQ(result.waterDepth(), 0.0);
    EXPECT_EQ(result.waterResistivity(), 0.0);
    EXPECT_EQ(result.samrelNumber() + result.trigSyncChannel(), 0u);
    EXPECT_EQ(result.spacing10cm() + result.offsetSounderCm() + result.delayBeforeAcquisition(), 0);
    EXPECT_EQ(result.getPeriodV(), 100u);
    EXPECT_EQ(result.getNStack(), 0u);
}

TEST(ComputedResultTest, ConstructionFromBoundaries) {
    const ComputedInjectionResult result({5, 8, 20}, 6, 4);
    EXPECT_EQ(result.getTM(), (std::vector<std::uint64_t>{5, 8, 20}));
    expectPolaritySizes(result.getPosResult(), 2, 15);
    expectPolaritySizes(result.getNegResult(), 2, 15);
    EXPECT_EQ(result.getVStackData().size(), 6u);
    EXPECT_EQ(result.getIStackData().size(), 4u);
    EXPECT_EQ(result.getIStackError().size(), 4u);

    const ComputedInjectionResult empty(std::vector<std::uint64_t>{}, 0, 0);
    EXPECT_TRUE(empty.getTM().empty());
    expectPolaritySizes(empty.getPosResult(), 0, 0);
}

TEST(ComputedResultTest, BoundariesEndingBeforeTheyStartAreRefused) {
    EXPECT_THROW(ComputedInjectionResult({20, 8, 5}, 6, 0), std::invalid_argument);
}

class FilledResultTest : public ::testing::Test {
protected:
    FilledResultTest() {
        ResultAccess::fillEveryMember(m_result, m_v, m_i);
        m_result_quadrupole = m_result.getQuadrupole();
    }

    // Every member as fillEveryMember set it.
    void expectEveryMember(const ComputedInjectionResult& result) const {
        EXPECT_TRUE(result.getIgnore());
        EXPECT_TRUE(result.getIgnoreM());
        EXPECT_EQ(result.getFrontDetectorName(), "ZFrontDetector");
        EXPECT_EQ(result.getDataFilters(),
                  (BareInjectionResult::FilterList{{"GaussianFilter", 3}, {"HampelFilter", 9}}));
        EXPECT_EQ(result.getPSExtractor(), "LinearSPFilter");
        EXPECT_EQ(result.getPostProcessingFilters(),
                  (BareInjectionResult::FilterList{{"DeSpikeFilter", 2}}));
        EXPECT_EQ(result.getSpontaneousPotential(), 0.5);
        EXPECT_EQ(result.getSpontaneousPotentialError(), 0.05);
        for (const ElectrodeName name :
             {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N})
            EXPECT_EQ(result.getQuadrupole().get(name), m_result_quadrupole.get(name));
        EXPECT_EQ(
            result.getStackSamplesV(),
            (InjectionResult::StackList{{10, StackPhase::Positive}, {12, StackPhase::Negative}}));
        EXPECT_EQ(result.getStackSamplesI(),
                  (InjectionResult::StackList{{11, StackPhase::Positive}}));
        EXPECT_EQ(result.getVChan(), m_v);
        EXPECT_EQ(result.getIChan(), m_i);
        EXPECT_EQ(result.getVDelay(), 3u);
        EXPECT_EQ(result.getVEnd(), 7u);
        EXPECT_EQ(result.getTM(), (std::vector<std::uint64_t>{1, 2, 4}));
        EXPECT_EQ(result.getVStackData(), (Vector{1.0, 2.0, 3.0, 4.0}));
        EXPECT_EQ(result.getIStackData(), (Vector{5.0, 6.0}));
        EXPECT_EQ(result.getVStackError(), (Vector{0.1, 0.2, 0.3, 0.4}));
        EXPECT_EQ(result.getIStackError(), (Vector{0.5, 0.6}));
        EXPECT_EQ(result.getPosResult().getPolarizationVoltage(), 1.5);
        EXPECT_EQ(result.getPosResult().getPolarizationVoltageError(), 0.15);
        EXPECT_EQ(result.getPosResult().getInjectedCurrent(), 2.5);
        EXPECT_EQ(result.getPosResult().getInjectedCurrentError(), 0.25);
        EXPECT_EQ(result.getNegResult().getPolarizationVoltage(), -1.25);
        EXPECT_EQ(result.getNegResult().getPolarizationVoltageError(), 0.125);
        EXPECT_EQ(result.getNegResult().getInjectedCurrent(), -2.25);
        EXPECT_EQ(result.getNegResult().getInjectedCurrentError(), 0.225);
        expectPart(result.getPosResult().getAsc(), 11.0, 1.1, {1.0, 2.0}, {0.1, 0.2},
                   {3.0, 4.0, 5.0}, {0.3, 0.4, 0.5});
        expectPart(result.getPosResult().getDesc(), 12.0, 1.2, {6.0, 7.0}, {0.6, 0.7},
                   {8.0, 9.0, 10.0}, {0.8, 0.9, 1.0});
        expectPart(result.getNegResult().getAsc(), 13.0, 1.3, {-1.0, -2.0}, {0.1, 0.2},
                   {-3.0, -4.0, -5.0}, {0.3, 0.4, 0.5});
        expectPart(result.getNegResult().getDesc(), 14.0, 1.4, {-6.0, -7.0}, {0.6, 0.7},
                   {-8.0, -9.0, -10.0}, {0.8, 0.9, 1.0});
        EXPECT_FALSE(result.getLostPPS());
        EXPECT_EQ(result.getPPSOffset(), -12);
        EXPECT_FALSE(result.isNoisy());
        EXPECT_EQ(result.getInjectionType(), InjectionType::RhoAndIP);
        EXPECT_EQ(result.getOverloadedSamplesV(), 5u);
        EXPECT_EQ(result.getOverloadedSamplesI(), 6u);
        EXPECT_EQ(result.getStatFunction(), StatisticFunctionType::Median);
        EXPECT_EQ(result.getPolarizationComputeType(), PolarizationComputeType::ExpoFit);
        EXPECT_EQ(result.getComputationType(), ResultComputationType::InteractiveComputed);
        EXPECT_FALSE(result.isRXOnly());
    }

    static void expectPart(const ComputedIPPartialResult& part, double ip, double ipError,
                           const Vector& mIp, const Vector& mIpError, const Vector& curve,
                           const Vector& curveError) {
        EXPECT_EQ(part.getIp(), ip);
        EXPECT_EQ(part.getIpError(), ipError);
        EXPECT_EQ(part.getColeColeM(), ip + 0.1);
        EXPECT_EQ(part.getColeColeTau(), ip + 0.2);
        EXPECT_EQ(part.getColeColeC(), ip + 0.3);
        EXPECT_EQ(part.getColeColeMError(), ip + 0.4);
        EXPECT_EQ(part.getColeColeTauError(), ip + 0.5);
        EXPECT_EQ(part.getColeColeCError(), ip + 0.6);
        EXPECT_EQ(part.getMIp(), mIp);
        EXPECT_EQ(part.getMIpError(), mIpError);
        EXPECT_EQ(part.getCurve(), curve);
        EXPECT_EQ(part.getCurveError(), curveError);
    }

    // The source of a move keeps no container, electrode or channel.
    static void expectMovedFrom(const ComputedInjectionResult& result) {
        EXPECT_TRUE(result.getFrontDetectorName().empty());
        EXPECT_TRUE(result.getDataFilters().empty());
        EXPECT_TRUE(result.getPSExtractor().empty());
        EXPECT_TRUE(result.getPostProcessingFilters().empty());
        for (const ElectrodeName name :
             {ElectrodeName::A, ElectrodeName::B, ElectrodeName::M, ElectrodeName::N})
            EXPECT_EQ(result.getQuadrupole().get(name), nullptr);
        EXPECT_TRUE(result.getStackSamplesV().empty());
        EXPECT_TRUE(result.getStackSamplesI().empty());
        EXPECT_EQ(result.getVChan(), nullptr);
        EXPECT_EQ(result.getIChan(), nullptr);
        EXPECT_TRUE(result.getTM().empty());
        EXPECT_TRUE(result.getVStackData().empty());
        EXPECT_TRUE(result.getIStackData().empty());
        EXPECT_TRUE(result.getVStackError().empty());
        EXPECT_TRUE(result.getIStackError().empty());
        EXPECT_TRUE(result.getPosResult().getAsc().getCurve().empty());
        EXPECT_TRUE(result.getNegResult().getDesc().getMIp().empty());
    }

    std::shared_ptr<StubStatus> m_status = std::make_shared<StubStatus>(
        std::make_shared<StubDevice>(1, 2), 0, HighPrecisionTime(), HighPrecisionTime());
    std::shared_ptr<BareIV_Channel> m_v =
        std::make_shared<BareStubChannel>(1, m_status, Quadrupole(), true);
    std::shared_ptr<BareIV_Channel> m_i =
        std::make_shared<BareStubChannel>(0, m_status, Quadrupole(), false);
    ComputedInjectionResult m_result{0, 0, 0, 0};
    Quadrupole m_result_quadrupole;
};

TEST_F(FilledResultTest, CopiesKeepEveryMemberAndShareTheChannels) {
    const ComputedInjectionResult copy(m_result);
    expectEveryMember(copy);
    expectEveryMember(m_result);
    EXPECT_NE(&copy.getVStackData(), &m_result.getVStackData());

    ComputedInjectionResult assigned(1, 1, 1, 1);
    assigned = m_result;
    expectEveryMember(assigned);
    // The copy is a value of its own.
    assigned.setIgnore(false);
    assigned.getPosResult().setInjectionCurrent(9.0);
    EXPECT_TRUE(m_result.getIgnore());
    EXPECT_EQ(m_result.getPosResult().getInjectedCurrent(), 2.5);
}

TEST_F(FilledResultTest, MovesKeepEveryMemberAndEmptyTheSource) {
    ComputedInjectionResult moved(std::move(m_result));
    expectEveryMember(moved);
    expectMovedFrom(m_result);

    ComputedInjectionResult assigned(1, 1, 1, 1);
    assigned = std::move(moved);
    expectEveryMember(assigned);
    expectMovedFrom(moved);
}

TEST_F(FilledResultTest, PolarityCopiesKeepTheirParts) {
    const ComputedIPResult copy(m_result.getPosResult());
    expectPart(copy.getAsc(), 11.0, 1.1, {1.0, 2.0}, {0.1, 0.2}, {3.0, 4.0, 5.0}, {0.3, 0.4, 0.5});
    EXPECT_EQ(copy.getInjectedCurrent(), 2.5);
    ComputedIPPartialResult part = m_result.getNegResult().getDesc();
    part = std::move(m_result.getNegResult().getAsc());
    expectPart(part, 13.0, 1.3, {-1.0, -2.0}, {0.1, 0.2}, {-3.0, -4.0, -5.0}, {0.3, 0.4, 0.5});
}

TEST(ComputedResultTest, PolarityCurrentAndReversal) {
    ComputedInjectionResult result(0, 0, 0, 0);
    ComputedIPResult& polarity = result.getNegResult();
    ResultAccess::setPolarity(polarity, {4.0, 0.2, -1.0, 0.1});
    polarity.setInjectionCurrent(2.5);
    EXPECT_EQ(polarity.getInjectedCurrent(), 2.5);
    EXPECT_EQ(polarity.getInjectedCurrentError(), 0.0);
    polarity.reversePolarity();
    EXPECT_EQ(polarity.getInjectedCurrent(), -2.5);
    EXPECT_EQ(polarity.getPolarizationVoltage(), 4.0);
    EXPECT_EQ(polarity.getPolarizationVoltageError(), 0.2);
}

TEST(ComputedResultTest, ResultCurrentAndReversalActOnBothPolarities) {
    ComputedInjectionResult result(0, 0, 0, 0);
    ResultAccess::setPolarity(result.getPosResult(), {4.0, 0.2, 1.0, 0.1});
    ResultAccess::setPolarity(result.getNegResult(), {-4.0, 0.2, -1.0, 0.1});
    BareInjectionResult& bare = result;
    bare.setInjectionCurrent(3.0);
    EXPECT_EQ(result.getPosResult().getInjectedCurrent(), 3.0);
    EXPECT_EQ(result.getNegResult().getInjectedCurrent(), -3.0);
    bare.reversePolarity();
    EXPECT_EQ(result.getPosResult().getInjectedCurrent(), -3.0);
    EXPECT_EQ(result.getNegResult().getInjectedCurrent(), 3.0);
    EXPECT_EQ(result.getPosResult().getPolarizationVoltage(), 4.0);
}

TEST(ComputedResultTest, SettersStoreTheirArguments) {
    ComputedInjectionResult result(0, 0, 0, 0);
    result.setIgnore(true);
    result.setIgnoreM(true);
    result.setComputationType(ResultComputationType::BatchComputed);
    result.setSpontaneousPotential(-0.25, 0.01);
    EXPECT_TRUE(result.getIgnore());
    EXPECT_TRUE(result.getIgnoreM());
    EXPECT_EQ(result.getComputationType(), ResultComputationType::BatchComputed);
    EXPECT_EQ(result.getSpontaneousPotential(), -0.25);
    EXPECT_EQ(result.getSpontaneousPotentialError(), 0.01);
}

TEST(ComputedResultTest, ThePartsAreReachedUnderEveryInterface) {
    ComputedInjectionResult result(1, 2, 0, 0);
    InjectionResult& full = result;
    BareInjectionResult& bare = result;
    EXPECT_EQ(&full.getPosResult(), &result.getPosResult());
    EXPECT_EQ(&bare.getNegResult(), &result.getNegResult());
    IPResult& polarity = result.getPosResult();
    BareIPResult& barePolarity = polarity;
    EXPECT_EQ(&polarity.getAsc(), &result.getPosResult().getAsc());
    EXPECT_EQ(&barePolarity.getDesc(), &result.getPosResult().getDesc());
}

} // namespace
