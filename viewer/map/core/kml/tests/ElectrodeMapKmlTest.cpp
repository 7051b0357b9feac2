/*
 * Checks both builders of the electrode map against a generated survey. Each row of s_cases may
 * change the project, calls one builder with its own arguments, and lists the marks it expects:
 * the project marks in ascending id order, followed by those of the chosen electrodes. Unlike the
 * document map, marks are not merged by location, so electrodes at one place each have their own.
 * The parametrised test compares the marks in order, then the number of error lines and the prefix
 * of each.
 */
#include "viewer/map/core/kml/ElectrodeMapKml.h"

#include "commonkit/tests/JournalCapture.h"
#include "electrodegeometry/KmlWriter.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/map/core/kml/tests/KmlMarks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using kmlmarks::ExpectedMark;

// Used as an id that no electrode of the survey has, to provoke a failed lookup.
constexpr std::uint64_t s_none = COmbrel2Doc::none;

// The survey's electrodes: those of the I recorder are the four of its
// channel; the V recorder's are those of its three channels. Raw positions:
// the I channel's M and N and the first V channel's M are all zero.
struct Electrodes {
    std::array<std::uint64_t, 4> i{};            // A, B, M, N of the I channel
    std::vector<std::array<std::uint64_t, 4>> v; // of each V channel
    // The union over the channels: an id that several channels use is held once, and the ascending
    // order is the one expected of the project marks.
    std::set<std::uint64_t> all;

    bool isCurrent(std::uint64_t id) const { return std::find(i.begin(), i.end(), id) != i.end(); }
};

class ElectrodeMapKmlTest : public surveydocument::SurveyDocumentTest {
public:
    using SurveyDocumentTest::project;

    ElectrodeMapKmlTest() {
        openSurvey(false);
        for (const auto& [channel, ids] : project().listChannelElectrodes()) {
            (project().channelTypes().at(channel) == Channel_Data_t::I
                 ? electrodes.i
                 : electrodes.v.emplace_back()) = ids;
            electrodes.all.insert(ids.begin(), ids.end());
        }
    }

    void setAtInfinity(std::uint64_t electrode) {
        // Saved and not merely set, so that the flag still holds when the builder reads the
        // electrode from the project again.
        const auto stored = project().getProjectElectrode(electrode);
        stored->setInfinity(true);
        stored->save();
    }

    Electrodes electrodes;
};

// The project mark of every electrode for which `shown` holds, ascending.
std::vector<ExpectedMark> projectMarks(const Electrodes& e,
                                       const std::function<bool(std::uint64_t)>& shown) {
    // Built from the set and compared by position, so the tests also require the project to list
    // its electrodes in ascending order.
    std::vector<ExpectedMark> marks;
    for (const std::uint64_t id : e.all) {
        if (shown(id)) {
            marks.push_back({"", std::to_string(id),
                             e.isCurrent(id) ? KmlWriter::getCurrentStyleName()
                                             : KmlWriter::getTensionStyleName(),
                             id});
        }
    }
    return marks;
}

ExpectedMark gps(std::uint64_t id) {
    return {"", std::to_string(id), KmlWriter::getGpsStyleName(), id};
}

// One row of the table. The builder call is part of the row because the rows differ in function
// and arguments; errorLines is a count, as the text after the prefix comes from the exception.
struct MapCase {
    const char* name;
    std::function<void(ElectrodeMapKmlTest&)> arrange;
    std::function<std::string(ElectrodeMapKmlTest&)> build;
    std::function<std::vector<ExpectedMark>(const Electrodes&)> expected;
    std::size_t errorLines;
};

const MapCase s_cases[] = {
    {"EmptySelectionMarksEveryElectrodeByItsRecorder", [](ElectrodeMapKmlTest&) {},
     [](ElectrodeMapKmlTest& t) { return electrodeSelectionKml(t.project(), {}, true, true); },
     [](const Electrodes& e) { return projectMarks(e, [](std::uint64_t) { return true; }); }, 0},
    {"SelectedElectrodesGetAGpsMarkAfterTheProjectMarks", [](ElectrodeMapKmlTest&) {},
     [](ElectrodeMapKmlTest& t) {
         // The ids are given without regard to order, since the selection is a set and sorts them.
         return electrodeSelectionKml(t.project(), {t.electrodes.v[2][3], t.electrodes.i[0]}, true,
                                      true);
     },
     [](const Electrodes& e) {
         auto marks = projectMarks(e, [](std::uint64_t) { return true; });
         // Puts the two ids in the ascending order in which the set yields them. std::minmax
         // returns references here, which is sound because both operands are elements of e and
         // outlive the names.
         const auto [first, second] = std::minmax(e.v[2][3], e.i[0]);
         marks.push_back(gps(first));
         marks.push_back(gps(second));
         return marks;
     },
     0},
    {"WithoutInfiniteNotEvenSelectedElectrodesAtInfinity",
     [](ElectrodeMapKmlTest& t) { t.setAtInfinity(t.electrodes.v[0][1]); },
     [](ElectrodeMapKmlTest& t) {
         // Selects A and B of channel 0, with B at infinity. B loses its project mark and its GPS
         // mark alike, so a selection does not override the flag; A keeps both.
         return electrodeSelectionKml(t.project(), {t.electrodes.v[0][1], t.electrodes.v[0][0]},
                                      false, true);
     },
     [](const Electrodes& e) {
         const std::uint64_t infinite = e.v[0][1];
         auto marks = projectMarks(e, [infinite](std::uint64_t id) { return id != infinite; });
         marks.push_back(gps(e.v[0][0]));
         return marks;
     },
     0},
    {"WithoutZeroNoElectrodeOfAllZeroRawPosition", [](ElectrodeMapKmlTest&) {},
     [](ElectrodeMapKmlTest& t) {
         return electrodeSelectionKml(t.project(), {t.electrodes.v[0][2]}, true, false);
     },
     [](const Electrodes& e) {
         const std::set<std::uint64_t> zero{e.i[2], e.i[3], e.v[0][2]};
         return projectMarks(e, [zero](std::uint64_t id) { return !zero.contains(id); });
     },
     0},
    {"UnknownSelectedElectrodeIsLogged", [](ElectrodeMapKmlTest&) {},
     [](ElectrodeMapKmlTest& t) {
         // An id that is not in the project: its lookup throws, which adds one error line and no
         // mark, and the project marks are unaffected.
         return electrodeSelectionKml(t.project(), {s_none - 1}, true, true);
     },
     [](const Electrodes& e) { return projectMarks(e, [](std::uint64_t) { return true; }); }, 1},
    {"QuadrupoleRolesOverEveryElectrodeEvenAtInfinity",
     [](ElectrodeMapKmlTest& t) { t.setAtInfinity(t.electrodes.v[1][1]); },
     [](ElectrodeMapKmlTest& t) { return electrodeQuadrupoleKml(t.project(), t.electrodes.v[1]); },
     [](const Electrodes& e) {
         // The B of this channel is at infinity, yet it appears among the project marks and again
         // in its role, since the quadrupole builder admits such electrodes in both passes.
         auto marks = projectMarks(e, [](std::uint64_t) { return true; });
         const auto& q = e.v[1];
         marks.push_back({"", std::to_string(q[0]), KmlWriter::getAStyleName(), q[0]});
         marks.push_back({"", std::to_string(q[1]), KmlWriter::getBStyleName(), q[1]});
         marks.push_back({"", std::to_string(q[2]), KmlWriter::getMStyleName(), q[2]});
         marks.push_back({"", std::to_string(q[3]), KmlWriter::getNStyleName(), q[3]});
         return marks;
     },
     0},
    {"QuadrupoleMissingRoleLogsOneLineAndDrawsTheOthers", [](ElectrodeMapKmlTest&) {},
     [](ElectrodeMapKmlTest& t) {
         const auto& q = t.electrodes.i;
         // B has no electrode. The failure stays with that role: A, M and N are still drawn in
         // their own styles, so a skipped role must not shift the following ones.
         return electrodeQuadrupoleKml(t.project(), {q[0], s_none, q[2], q[3]});
     },
     [](const Electrodes& e) {
         auto marks = projectMarks(e, [](std::uint64_t) { return true; });
         const auto& q = e.i;
         marks.push_back({"", std::to_string(q[0]), KmlWriter::getAStyleName(), q[0]});
         marks.push_back({"", std::to_string(q[2]), KmlWriter::getMStyleName(), q[2]});
         marks.push_back({"", std::to_string(q[3]), KmlWriter::getNStyleName(), q[3]});
         return marks;
     },
     1},
};

class ElectrodeMapKmlCaseTest : public ElectrodeMapKmlTest,
                                public testing::WithParamInterface<MapCase> {};

TEST_P(ElectrodeMapKmlCaseTest, MarksTheProjectThenTheChosenElectrodes) {
    const MapCase& c = GetParam();
    c.arrange(*this);
    // Empties the journal after the arranging, so that the lines counted below belong to the
    // builder.
    drainJournal();
    const std::string kml = c.build(*this);
    kmlmarks::expectMarks(kml, c.expected(electrodes), project());
    const auto errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), c.errorLines);
    for (const std::string& line : errors) {
        EXPECT_TRUE(line.starts_with("CMapElectrodeView::updateMap : ")) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, ElectrodeMapKmlCaseTest, testing::ValuesIn(s_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
