/*
 * Fills the value rows from a survey document into a RecordingSink and checks what arrives there.
 * One test leaves the document without a result or selection; the other selects a channel pair,
 * loads its stored result and compares the rows with that result and with the generator's model
 * earth. The document has to be opened, then selected, then loaded before the fill, since
 * fillValueRows reads its state.
 */
#include "viewer/panes/core/valuerows/ValueRowsFill.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "testsupport/viewerprojects/SurveyRecordings.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/panes/core/valuerows/InjectionRows.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/tests/ValueRowsTestKit.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace valuerowstests;

class ValueRowsFill : public surveydocument::SurveyDocumentTest {
protected:
    RecordingSink sink;
};

TEST_F(ValueRowsFill, WithoutResultNorSelectionShowZeroAndNoChoice) {
    openSurvey(false);
    fillValueRows(*document, AppLanguage::English, sink);
    // Whole maps are compared, so a text in a further row fails the test as surely as a missing
    // zero.
    EXPECT_EQ(sink.texts, (std::map<unsigned, std::string>{{valuerow::tMinSeconds, "0"},
                                                           {valuerow::tMaxSeconds, "0"}}));
    EXPECT_EQ(sink.selections, (std::map<unsigned, std::string>{{valuerow::injectionTime, ""},
                                                                {valuerow::injectionType, ""}}));
    EXPECT_TRUE(sink.tooltips.empty());
}

// The survey's stored result of I channel 0 with V channel `channel`, against
// the generator's noiseless earth.
class ValueRowsOfASurveyResult : public ValueRowsFill,
                                 public testing::WithParamInterface<std::size_t> {};

TEST_P(ValueRowsOfASurveyResult, MatchTheModelEarth) {
    openSurvey(true);
    const std::size_t channel = GetParam();
    selectPair(iChannels().front(), vChannels().at(channel));
    // Stops the test here on failure, because the result is dereferenced below.
    ASSERT_TRUE(document->loadInjectionResult(false));
    fillValueRows(*document, AppLanguage::English, sink);

    // A 4 s period with off times: 1 s of injection of each polarity.
    EXPECT_EQ(sink.selections[valuerow::injectionTime], "1000");
    EXPECT_EQ(sink.selections[valuerow::injectionType], "Rho and IP");
    EXPECT_EQ(sink.choices[valuerow::injectionTime], injectionTimeEntries());

    const viewerprojects::SurveyRecordings survey = viewerprojects::generateSurveyRecordings();
    const InjectionResult& result = *document->injectionResult;
    EXPECT_EQ(sink.texts[valuerow::resistance], printed(result.getResistance(), 5));
    // The chargeable earth lowers the apparent resistance a little below R0.
    const double modelR = viewerprojects::modelResistance(survey, channel);
    // The text itself is parsed back and may differ by 5 % either way: a model value of 20 accepts
    // 19 to 21.
    EXPECT_NEAR(std::stod(sink.texts[valuerow::resistance]), modelR, 0.05 * modelR);

    const double factorK = document->getCurrentBareVChannel()->getQuadrupole().factorK();
    // With a zero factor the expected resistivity would be zero whatever the resistance, and the
    // comparison would prove nothing.
    ASSERT_NE(factorK, 0.0);
    double resistivity = result.getResistance() * factorK;
    if (document->isAbsRho()) {
        resistivity = std::fabs(resistivity);
    }
    EXPECT_EQ(sink.texts[valuerow::resistivity], printed(resistivity, 3));
    EXPECT_EQ(sink.texts[valuerow::stack], std::to_string(result.getNStack() - 2));
    // The ratio is shown in thousandths: 0.0123 gives "12.300".
    EXPECT_EQ(sink.texts[valuerow::chargeabilityDecay], printed(result.getIp(false) * 1000, 3));
    for (unsigned row = 0; row <= valuerow::current; ++row) {
        // contains looks a row up without creating it, which operator[] would do.
        EXPECT_TRUE(sink.texts.contains(row)) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(VChannels, ValueRowsOfASurveyResult, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             // Names the cases V0, V1 and V2 after the channel index.
                             return "V" + std::to_string(info.param);
                         });

} // namespace
