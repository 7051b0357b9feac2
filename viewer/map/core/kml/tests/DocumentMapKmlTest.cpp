/*
 * Checks documentMapKml against a generated survey that the fixture opens for each test. A row of
 * s_cases arranges the selection of channels in the document; the parametrised test then builds
 * the KML and compares its marks, in document order, and the logged errors with what the row
 * expects. The expected marks are functions of the survey, because the electrode ids are known
 * only once it is open. Neutral marks stand for the locations that no role mark has taken. Two
 * separate tests cover the identity of the electrodes and a document without a project.
 */
#include "viewer/map/core/kml/DocumentMapKml.h"

#include "commonkit/tests/JournalCapture.h"
#include "electrodegeometry/KmlWriter.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/map/core/kml/tests/KmlMarks.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using kmlmarks::ExpectedMark;

// The electrodes of the generated survey, by role. The I channel has A, B, M
// and N; the V channels share A and B, and the N of each is the M of the
// next. Raw positions (metres east of the project's reference): A -100, B
// 500, the I channel's M and N and the first V channel's M 0, then the V
// channels' N at 20, 40 and 60.
struct Survey {
    std::uint64_t iChannel = 0;
    // In the order A, B, M, N, so it is indexed with the constants a, b, m and n below.
    std::array<std::uint64_t, 4> i{};
    std::vector<std::uint64_t> vChannels;
    // v[k] is the quadrupole of vChannels[k]; the two vectors grow together and must keep the same
    // order.
    std::vector<std::array<std::uint64_t, 4>> v;
};

// A, B, M, N of a quadrupole.
constexpr std::size_t a = 0, b = 1, m = 2, n = 3;

const std::string s_a = KmlWriter::getAStyleName();
const std::string s_b = KmlWriter::getBStyleName();
const std::string s_m = KmlWriter::getMStyleName();
const std::string s_n = KmlWriter::getNStyleName();
const std::string s_a_off = KmlWriter::getStyleDisabledName(ElectrodeName::A);
const std::string s_b_off = KmlWriter::getStyleDisabledName(ElectrodeName::B);
const std::string s_m_off = KmlWriter::getStyleDisabledName(ElectrodeName::M);
const std::string s_n_off = KmlWriter::getStyleDisabledName(ElectrodeName::N);
const std::string s_neutral = KmlWriter::getNeutralStyleName();

ExpectedMark neutral(std::uint64_t electrode) {
    // An empty folder means a placemark directly in the document, and the empty name is compared
    // as well: a neutral mark that carried an id as its name would fail.
    return {"", "", s_neutral, electrode};
}

// The cases arrange the document through the public helpers.
class DocumentMapKmlTest : public surveydocument::SurveyDocumentTest {
public:
    using SurveyDocumentTest::document;
    using SurveyDocumentTest::project;

    DocumentMapKmlTest() {
        openSurvey(false);
        // The V channels are numbered in the order in which the project lists them. The cases rely
        // on it: index 0 must be the channel with M at 0 and N at 20, index 2 the one with N at
        // 60.
        for (const auto& [channel, electrodes] : project().listChannelElectrodes()) {
            if (project().channelTypes().at(channel) == Channel_Data_t::I) {
                survey.iChannel = channel;
                survey.i = electrodes;
            } else {
                survey.vChannels.push_back(channel);
                survey.v.push_back(electrodes);
            }
        }
    }

    // The current V channel k alone in the V map, then the others given.
    void selectV(std::size_t current, const std::vector<std::size_t>& others = {}) {
        // The current channel is set before the reload, which leaves it alone in the map; the
        // others have to be added after that, or the reload would drop them.
        document->currentVChannel = survey.vChannels[current];
        document->reloadVChannel(false);
        for (const std::size_t other : others) {
            document->addVChannel(survey.vChannels[other]);
        }
    }

    void selectI() {
        document->currentIChannel = survey.iChannel;
        document->reloadIChannel(false);
    }

    // Stored, so that the flag outlives the cached electrode.
    void setAtInfinity(std::uint64_t electrode) {
        const auto stored = project().getProjectElectrode(electrode);
        stored->setInfinity(true);
        stored->save();
    }

    Survey survey;
};

// One row of the table. The flag abFromI goes into the setup before arrange runs, withInfinite and
// withZero go to documentMapKml, and errors holds the complete error lines, line ends included.
struct PaneCase {
    const char* name;
    bool abFromI;
    bool withInfinite;
    bool withZero;
    std::function<void(DocumentMapKmlTest&)> arrange;
    std::function<std::vector<ExpectedMark>(const Survey&)> expected;
    std::vector<std::string> errors;
};

// The neutral marks follow the points' order: ascending easting in their UTM
// zone. A (100 m west of the reference on the equator at 0 degrees) lies in
// zone 30, whose eastings there exceed those of zone 31: its mark is last.
const PaneCase s_cases[] = {
    {"NoSelectionGivesOneNeutralMarkPerLocation",
     false,
     false,
     true,
     [](DocumentMapKmlTest&) {},
     [](const Survey& s) {
         return std::vector<ExpectedMark>{neutral(s.v[0][m]), neutral(s.v[0][n]),
                                          neutral(s.v[1][n]), neutral(s.v[2][n]),
                                          neutral(s.v[0][b]), neutral(s.v[0][a])};
     },
     {}},
    {"CurrentVWithABFromV",
     false,
     false,
     true,
     [](DocumentMapKmlTest& t) { t.selectV(0); },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m, s.v[0][m]}, {"v", "N", s_n, s.v[0][n]},
                                          {"v", "A", s_a, s.v[0][a]}, {"v", "B", s_b, s.v[0][b]},
                                          neutral(s.v[1][n]),         neutral(s.v[2][n])};
     },
     {}},
    {"OtherVChannelsFirstInDisabledStyles",
     false,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         // Channel 1 is current, so channels 0 and 2 come first in the disabled styles, four marks
         // each. The three channels together cover all six locations, which leaves no neutral mark
         // among the twelve expected.
         t.selectV(1, {0, 2});
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{
             {"v", "M", s_m_off, s.v[0][m]}, {"v", "N", s_n_off, s.v[0][n]},
             {"v", "A", s_a_off, s.v[0][a]}, {"v", "B", s_b_off, s.v[0][b]},
             {"v", "M", s_m_off, s.v[2][m]}, {"v", "N", s_n_off, s.v[2][n]},
             {"v", "A", s_a_off, s.v[2][a]}, {"v", "B", s_b_off, s.v[2][b]},
             {"v", "M", s_m, s.v[1][m]},     {"v", "N", s_n, s.v[1][n]},
             {"v", "A", s_a, s.v[1][a]},     {"v", "B", s_b, s.v[1][b]}};
     },
     {}},
    {"SharedNGivesTheDisabledMarkThenTheFullOne",
     false,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         // Channel 1 is given the N of channel 0 in memory, so that one electrode plays a role in
         // both. It is marked twice, disabled and then full, and is not reduced to one mark. The
         // former N of channel 1, at 40, is no longer in a selected quadrupole and returns as a
         // neutral mark.
         t.selectV(0, {1});
         auto other = t.document->vChannels.at(t.survey.vChannels[1]);
         other->getQuadrupole().setN(t.project().getProjectElectrode(t.survey.v[0][n]));
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m_off, s.v[1][m]},
                                          {"v", "N", s_n_off, s.v[0][n]},
                                          {"v", "A", s_a_off, s.v[0][a]},
                                          {"v", "B", s_b_off, s.v[0][b]},
                                          {"v", "M", s_m, s.v[0][m]},
                                          {"v", "N", s_n, s.v[0][n]},
                                          {"v", "A", s_a, s.v[0][a]},
                                          {"v", "B", s_b, s.v[0][b]},
                                          neutral(s.v[1][n]),
                                          neutral(s.v[2][n])};
     },
     {}},
    {"ABFromIComeFromTheIChannelInFoldersI",
     true,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         t.selectI();
         t.selectV(0, {2});
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{
             {"v", "M", s_m_off, s.v[2][m]}, {"v", "N", s_n_off, s.v[2][n]},
             {"v", "M", s_m, s.v[0][m]},     {"v", "N", s_n, s.v[0][n]},
             {"i", "A", s_a, s.i[a]},        {"i", "B", s_b, s.i[b]}};
     },
     {}},
    {"ElectrodesAtInfinityHaveNoMark",
     false,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         t.setAtInfinity(t.survey.v[0][b]);
         t.setAtInfinity(t.survey.i[b]);
         t.selectV(0);
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m, s.v[0][m]},
                                          {"v", "N", s_n, s.v[0][n]},
                                          {"v", "A", s_a, s.v[0][a]},
                                          neutral(s.v[1][n]),
                                          neutral(s.v[2][n])};
     },
     {}},
    {"ElectrodesAtInfinityShownWhenAsked",
     false,
     true,
     true,
     [](DocumentMapKmlTest& t) {
         // The same selection as above, but with withInfinite set: B keeps its role mark and the
         // list equals that of CurrentVWithABFromV.
         t.setAtInfinity(t.survey.v[0][b]);
         t.selectV(0);
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m, s.v[0][m]}, {"v", "N", s_n, s.v[0][n]},
                                          {"v", "A", s_a, s.v[0][a]}, {"v", "B", s_b, s.v[0][b]},
                                          neutral(s.v[1][n]),         neutral(s.v[2][n])};
     },
     {}},
    {"AllZeroRawPositionsLeftOutWithoutZero",
     false,
     false,
     false,
     [](DocumentMapKmlTest& t) { t.selectV(0); },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "N", s_n, s.v[0][n]},
                                          {"v", "A", s_a, s.v[0][a]},
                                          {"v", "B", s_b, s.v[0][b]},
                                          neutral(s.v[1][n]),
                                          neutral(s.v[2][n])};
     },
     {}},
    {"QuadrupoleWithoutARoleSkipsIt",
     false,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         // The role is emptied after the selection, because selecting loads the quadrupole. A null
         // A is passed over without an error line, and its location, now free, gets a neutral
         // mark, last in order because it lies in zone 30.
         t.selectV(0);
         t.document->vChannels.at(t.survey.vChannels[0])->getQuadrupole().setA(nullptr);
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m, s.v[0][m]}, {"v", "N", s_n, s.v[0][n]},
                                          {"v", "B", s_b, s.v[0][b]}, neutral(s.v[1][n]),
                                          neutral(s.v[2][n]),         neutral(s.v[0][a])};
     },
     {}},
    {"CurrentVMissingFromItsMapIsLogged",
     false,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         // The current channel changes without a reload, so the map still holds channel 0 alone.
         // Channel 0 now counts as another channel and is drawn disabled, while the lookup of
         // channel 1 fails and is logged. The expected wording is that of the Microsoft standard
         // library for a missing map key; other standard libraries word it differently.
         t.selectV(0);
         t.document->currentVChannel = t.survey.vChannels[1];
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m_off, s.v[0][m]},
                                          {"v", "N", s_n_off, s.v[0][n]},
                                          {"v", "A", s_a_off, s.v[0][a]},
                                          {"v", "B", s_b_off, s.v[0][b]},
                                          neutral(s.v[1][n]),
                                          neutral(s.v[2][n])};
     },
     {"CMapViewDockable::updateMap : invalid map<K, T> key\n"}},
    {"CurrentIMissingFromItsMapIsLogged",
     true,
     false,
     true,
     [](DocumentMapKmlTest& t) {
         t.selectV(0);
         t.document->currentIChannel = t.survey.iChannel;
     },
     [](const Survey& s) {
         return std::vector<ExpectedMark>{{"v", "M", s_m, s.v[0][m]}, {"v", "N", s_n, s.v[0][n]},
                                          neutral(s.v[1][n]),         neutral(s.v[2][n]),
                                          neutral(s.v[0][b]),         neutral(s.v[0][a])};
     },
     {"CMapViewDockable::updateMap : invalid map<K, T> key\n"}},
};

class DocumentMapKmlCaseTest : public DocumentMapKmlTest,
                               public testing::WithParamInterface<PaneCase> {};

TEST_P(DocumentMapKmlCaseTest, MarksTheSelectedQuadrupolesOverNeutralMarks) {
    const PaneCase& c = GetParam();
    context.frame.setup.setApplyCaCbFromI(c.abFromI);
    c.arrange(*this);
    // Discards what the arranging logged, so that the errors compared below come from
    // documentMapKml.
    drainJournal();
    const std::string kml = documentMapKml(*document, c.withInfinite, c.withZero);
    kmlmarks::expectMarks(kml, c.expected(survey), project());
    EXPECT_EQ(drainJournal(Journal::Severity::error), c.errors);
}

// The name of the row becomes part of the test name, so it must be unique in the table and consist
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Selections, DocumentMapKmlCaseTest, testing::ValuesIn(s_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentMapKmlTest, QuadrupoleElectrodesAreTheProjectsOwn) {
    selectV(0);
    // Compares pointers, not values: the quadrupole must hold the very object the project hands
    // out, so that a change made through one, such as the flag for infinity, is seen through the
    // other.
    EXPECT_EQ(document->vChannels.at(survey.vChannels[0])->getQuadrupole().getB(),
              std::static_pointer_cast<Electrode>(project().getProjectElectrode(survey.v[0][b])));
}

TEST_F(DocumentMapKmlTest, WithoutProjectTheKmlHoldsTheStylesOnly) {
    document->projectFile.reset();
    const std::string kml = documentMapKml(*document, false, true);
    EXPECT_TRUE(kmlmarks::readMarks(kml).empty());
    // The whole text is compared, so even an empty folder left in the document would fail.
    EXPECT_EQ(kml, KmlWriter("").writeKml());
}

} // namespace
