/*
 * Checks the edits that COmbrel2Doc applies to the current result: where A and B come from,
 * electrode positions, and polarity. The fixture opens a survey, selects one stored result and
 * sets a Dornel process id, so the hand-over that follows an edit shows up as a recorded message.
 * Edits of A and B must reach the project file, so they are checked by opening it again. The
 * polarity tests instead read the currents of the result in memory.
 */
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t s_dornel = 4242;

// Gives 0 for a null electrode and for one that does not come from a project, so a lost electrode
// shows up as a wrong id instead of a crash.
std::uint64_t electrodeId(const Quadrupole::ConstElectrodePtr& electrode) {
    const auto stored = std::dynamic_pointer_cast<const ProjectElectrode>(electrode);
    return stored ? stored->getID() : 0;
}

// The stored result of the pair (I 0, V 1) of a survey with results, as the
// current result.
class ResultEditsTest : public surveydocument::SurveyDocumentTest {
protected:
    void SetUp() override {
        openSurvey(true);
        iChannel = iChannels().at(0);
        vChannel = vChannels().at(1);
        resultId = *project().listResultByIVChan(vChannel, iChannel).begin();
        document->setCurrentResult(resultId, false);
        // The tests use the result without checking it again; a failed assertion in SetUp keeps
        // their bodies from running.
        ASSERT_NE(document->injectionResult, nullptr);
        context.app.dornelProcessId = s_dornel;
        // Opening and selecting may log as well; the tests compare the journal from here on.
        drainJournal();
    }

    // The electrode ids A, B, M, N of the stored result, read from the file
    // opened anew.
    std::vector<std::uint64_t> storedQuadrupole() {
        // The result and the project are let go before the file is opened again, so that the ids
        // come from what was saved and not from objects in memory. The document is left without
        // project and result, so this has to be a test's last step.
        document->injectionResult.reset();
        document->projectFile.reset();
        ProjectFile reopened(document->projectPath, false);
        const auto result = reopened.getProjectResult(resultId); // holds the quadrupole
        const Quadrupole& quadrupole = result->getQuadrupole();
        return {electrodeId(quadrupole.getA()), electrodeId(quadrupole.getB()),
                electrodeId(quadrupole.getM()), electrodeId(quadrupole.getN())};
    }

    std::uint64_t iChannel = 0;
    std::uint64_t vChannel = 0;
    std::uint64_t resultId = 0;
};

// --- A and B electrodes ------------------------------------------------------------

class CaCbTest : public ResultEditsTest, public testing::WithParamInterface<bool> {};

TEST_P(CaCbTest, TheStoredResultTakesAAndBFromTheChosenChannel) {
    const bool fromI = GetParam();
    const auto electrodes = project().listChannelElectrodes();
    // The electrode ids of a channel are indexed as A, B, M, N. The choice concerns the first two;
    // M and N are expected from the V channel in both cases.
    const auto& source = electrodes.at(fromI ? iChannel : vChannel);
    const auto& voltage = electrodes.at(vChannel);
    ASSERT_NE(electrodes.at(iChannel)[0], voltage[0]); // the choice shows
    context.frame.setup.setApplyCaCbFromI(fromI);

    document->updateCaCbPositions();

    EXPECT_THAT(drainJournal(Journal::Severity::event),
                testing::Contains(fromI ? "Apply A and B from I\n" : "Apply A and B from V\n"));
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::caCbPositionsChanged));
    // The one message comes from updateDornel, which updateCaCbPositions calls at its end.
    ASSERT_EQ(context.programs.messages.size(), 1u);
    EXPECT_EQ(context.programs.messages[0].processId, s_dornel);
    EXPECT_EQ(storedQuadrupole(),
              (std::vector<std::uint64_t>{source[0], source[1], voltage[2], voltage[3]}));
}

INSTANTIATE_TEST_SUITE_P(Choices, CaCbTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromI" : "FromV";
                         });

TEST_F(ResultEditsTest, WithoutResultTheChoiceIsStillLoggedAnnouncedAndHandedOver) {
    // Clears the current result but leaves the project and its stored results, so there is still
    // something to hand over to Dornel.
    document->setCurrentResult(COmbrel2Doc::none, false);
    context.frame.setup.setApplyCaCbFromI(false);
    document->updateCaCbPositions();
    EXPECT_THAT(drainJournal(Journal::Severity::event),
                testing::Contains("Apply A and B from V\n"));
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::caCbPositionsChanged));
    EXPECT_EQ(context.programs.messages.size(), 1u);
}

// --- Positions --------------------------------------------------------------------

// A position edit points the V channel's M at another electrode of the
// project, at another place, as a template import does: rho follows it.
TEST_F(ResultEditsTest, RhoFollowsAnElectrodeThatAPositionEditReplaced) {
    const std::shared_ptr<InjectionResult> result = document->injectionResult;
    Quadrupole& before = result->getQuadrupole();
    // Index 3 is the N electrode of the third V channel. The two assertions after it make sure
    // that it is neither M nor N of the current result, otherwise the edit would change nothing or
    // put M and N in one place.
    const std::uint64_t otherM = project().listChannelElectrodes().at(vChannels().at(2))[3];
    ASSERT_NE(otherM, electrodeId(before.getM()));
    ASSERT_NE(otherM, electrodeId(before.getN()));
    const std::shared_ptr<ProjectElectrode> newM = project().getProjectElectrode(otherM);
    // Resistivity is resistance times the geometric factor K of the four electrodes. The value has
    // to be computed before the update, because the reference named before belongs to the result
    // that is about to change.
    const double expected = result->getResistance() *
                            Quadrupole(before.getA(), before.getB(), newM, before.getN()).factorK();
    ASSERT_NE(expected, result->getResistivity()); // the edit shows
    const auto channel = project().getProjectBareChannel(vChannel);
    // The edit goes to the channel and is saved there; the result still has its old M until
    // updateResultPositions makes it take the quadrupole again.
    channel->getQuadrupole().set(ElectrodeName::M, newM);
    channel->save();

    document->updateResultPositions();

    EXPECT_DOUBLE_EQ(document->injectionResult->getResistivity(), expected);
    EXPECT_EQ(electrodeId(document->injectionResult->getQuadrupole().getM()), otherM);
    EXPECT_THAT(context.views.hints, ElementsAre(ViewHint::caCbPositionsChanged));
}

// --- Polarity ---------------------------------------------------------------------

class PolarityTest : public ResultEditsTest, public testing::WithParamInterface<bool> {
protected:
    std::pair<double, double> currents() const {
        return {document->injectionResult->getPosResult().getInjectedCurrent(),
                document->injectionResult->getNegResult().getInjectedCurrent()};
    }
};

// The polarity after each call of reversePolarity, with the switch set as
// the step says: +1 as computed, -1 reversed.
struct PolarityCase {
    // The two lists are read with the same index, one entry per call, so they must be equally
    // long.
    std::string name;
    std::vector<bool> switchAtEachCall;
    std::vector<int> signAfterEachCall;
};

class PolaritySequence : public ResultEditsTest, public testing::WithParamInterface<PolarityCase> {
protected:
    // The injected currents of the positive and the negative half of the result, whose signs tell
    // whether it is reversed.
    std::pair<double, double> currents() const {
        return {document->injectionResult->getPosResult().getInjectedCurrent(),
                document->injectionResult->getNegResult().getInjectedCurrent()};
    }
};

TEST_P(PolaritySequence, FollowsTheSwitchWhateverHowOftenTheSetupIsApplied) {
    const auto [positive, negative] = currents();
    // A current of zero would look the same reversed or not, so the signs below would prove
    // nothing.
    ASSERT_NE(positive, 0.0);
    ASSERT_NE(negative, 0.0);
    const PolarityCase& sequence = GetParam();

    for (std::size_t call = 0; call < sequence.switchAtEachCall.size(); ++call) {
        context.frame.setup.setReversePolarity(sequence.switchAtEachCall[call]);
        document->reversePolarity();
        const int sign = sequence.signAfterEachCall[call];
        // Each call is compared with the currents at the start, not with those of the call before,
        // so a reversal too many shows at once.
        EXPECT_EQ(currents(), std::make_pair(sign * positive, sign * negative)) << "call " << call;
    }
    // Reversing does not announce itself to the views; a caller that needs them redrawn has to do
    // that itself.
    EXPECT_THAT(context.views.hints, IsEmpty());
}

// In OnOffOn the first call finds the switch on and the result as computed, so it reverses. The
// second finds the switch off and turns it back, the third reverses again: -1, 1, -1. In
// OnReversesOnce the second and third calls find switch and state in agreement and do nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PolaritySequence,
    testing::Values(PolarityCase{"OffLeavesTheResult", {false, false}, {1, 1}},
                    PolarityCase{"OnReversesOnce", {true, true, true}, {-1, -1, -1}},
                    PolarityCase{"OnThenOffTurnsItBack", {true, false, false}, {-1, 1, 1}},
                    PolarityCase{"OnOffOn", {true, false, true}, {-1, 1, -1}}),
    [](const testing::TestParamInfo<PolarityCase>& info) { return info.param.name; });

TEST_F(ResultEditsTest, APolarityCallLogsTheSwitch) {
    context.frame.setup.setReversePolarity(true);
    document->reversePolarity();
    context.frame.setup.setReversePolarity(false);
    document->reversePolarity();
    EXPECT_THAT(drainJournal(Journal::Severity::event),
                ElementsAre("Reverse polarity\n", "No reverse polarity\n"));
}

TEST_F(ResultEditsTest, ANewResultStartsAsComputed) {
    context.frame.setup.setReversePolarity(true);
    document->reversePolarity();
    const double reversed = document->injectionResult->getPosResult().getInjectedCurrent();
    // Selecting no result and then the same id again loads the result anew. The document remembers
    // which result object it reversed, not its id, so the new object counts as not yet reversed.
    document->setCurrentResult(COmbrel2Doc::none, false);
    document->setCurrentResult(resultId, false);

    document->reversePolarity();

    // Had the mark been carried over to the new object, the call would have returned early and the
    // current would have its computed sign.
    EXPECT_EQ(document->injectionResult->getPosResult().getInjectedCurrent(), reversed);
}

TEST_F(ResultEditsTest, ReversingIsNotStored) {
    const double positive = document->injectionResult->getPosResult().getInjectedCurrent();
    document->reversePolarity();
    document->injectionResult.reset();
    document->projectFile.reset();
    ProjectFile reopened(document->projectPath, false);
    EXPECT_EQ(reopened.getProjectResult(resultId)->getPosResult().getInjectedCurrent(), positive);
}

// The check for a result comes before the journal entry, so without one not even the state of the
// switch is logged.
TEST_F(ResultEditsTest, WithoutResultPolarityDoesNothing) {
    document->setCurrentResult(COmbrel2Doc::none, false);
    document->reversePolarity();
    EXPECT_THAT(drainJournal(), IsEmpty());
}

} // namespace
