#include "commonkit/tests/JournalCapture.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/selection/tests/SurveyDocument.h"
#include "viewer/map/core/positionpane/PositionElectrodes.h"
#include "viewer/map/core/positionpane/PositionListUpdate.h"
#include "viewer/map/core/positionpane/PositionModes.h"
#include "viewer/map/core/positionpane/tests/CommaDecimalLocale.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Action = PositionListUpdate::Action;
using Column = std::array<std::string, 4>;

// The survey's pair with electrodes of the test's own: those of the I
// channel have raw x 1 to 4 (A, B, M, N), those of the V channel 11 to 14,
// so that the raw mode tells where each row comes from.
class PositionPane : public surveydocument::SurveyDocumentTest {
protected:
    // The survey has to be open before channels are selected, and the pair selected before equip,
    // which writes to the current channels. A side that is off is given none, so its getter is not
    // called.
    void select(bool withI, bool withV, bool abFromI) {
        openSurvey(false);
        selectPair(withI ? iChannels().front() : COmbrel2Doc::none,
                   withV ? vChannels().front() : COmbrel2Doc::none);
        context.frame.setup.setApplyCaCbFromI(abFromI);
        if (withI) {
            equip(document->getCurrentBareIChannel()->getQuadrupole(), 1.0);
        }
        if (withV) {
            equip(document->getCurrentBareVChannel()->getQuadrupole(), 11.0);
        }
    }

    // The cast relies on ElectrodeName counting A, B, M, N from 0. With firstX 11, role 2 (M) gets
    // raw x 13, which the raw mode shows as 13.00.
    static void equip(Quadrupole& quadrupole, double firstX) {
        for (int role = 0; role < 4; ++role) {
            quadrupole.set(static_cast<ElectrodeName>(role),
                           std::make_shared<Electrode>(role + 1, firstX + role, 0.5, 0.25, 0.0));
        }
    }

    PositionListUpdate update(unsigned mode) {
        return positionListUpdate(*document, mode, AppLanguage::English);
    }

    // Column 0 of the four rows.
    static Column firstColumn(const PositionCells& cells) {
        return {cells[0][0], cells[1][0], cells[2][0], cells[3][0]};
    }

    std::shared_ptr<const Electrode> vElectrode(ElectrodeName role) {
        return document->getCurrentBareVChannel()->getQuadrupole().get(role);
    }
    // Hands out the document's own electrode, so a change made through it shows in the next
    // update. The caller must have selected a V channel.
    std::shared_ptr<Electrode> writableV(ElectrodeName role) {
        return document->getCurrentBareVChannel()->getQuadrupole().get(role);
    }
    const GeographicPoint& vGps() {
        return document->getCurrentBareVChannel()->getBareDeviceStatus()->getGps();
    }
};

struct ChoiceCase {
    const char* name;
    bool withI;
    bool withV;
    bool abFromI;
    Column rawX;
};

// WithParamInterface adds only the parameter, because PositionPane already brings in the
// GoogleTest base class; TestWithParam would bring in a second one.
class ElectrodeChoice : public PositionPane, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ElectrodeChoice, TakesEachRowFromItsChannel) {
    const ChoiceCase& c = GetParam();
    select(c.withI, c.withV, c.abFromI);
    const PositionListUpdate shown = update(3);
    ASSERT_EQ(shown.action, Action::fill);
    EXPECT_EQ(firstColumn(shown.cells), c.rawX);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ElectrodeChoice,
    testing::Values(
        ChoiceCase{"OnlyIWithTheOptionOff", true, false, false, {"1.00", "2.00", "3.00", "4.00"}},
        ChoiceCase{"OnlyIWithTheOptionOn", true, false, true, {"1.00", "2.00", "3.00", "4.00"}},
        ChoiceCase{"OnlyVWithTheOptionOn", false, true, true, {"11.00", "12.00", "13.00", "14.00"}},
        ChoiceCase{"BothWithTheOptionOff", true, true, false, {"11.00", "12.00", "13.00", "14.00"}},
        ChoiceCase{"BothWithTheOptionOn", true, true, true, {"1.00", "2.00", "13.00", "14.00"}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(PositionPane, RawModeShowsTheFourRawValues) {
    select(false, true, false);
    writableV(ElectrodeName::N)->getRawPosition() = {14.0, -2.345, 0.678, 1.5};
    EXPECT_EQ(update(3).cells[3], (Column{"14.00", "-2.35", "0.68", "1.50"}));
}

// An electrode at 43.123456 N 3.5 E, 12.678 m up and 1.5 m deep.
class LocatedElectrode : public PositionPane {
protected:
    void SetUp() override {
        select(false, true, false);
        writableV(ElectrodeName::M)->getLocation() = GeographicPoint(43.123456, 3.5, 12.678, 1.5);
    }
};

TEST_F(LocatedElectrode, UtmModeShowsTwoDecimals) {
    // Easting and northing are computed by the location, so the expected texts are formatted from
    // its own values; only the altitude and depth are literals.
    const GeographicPoint& location = vElectrode(ElectrodeName::M)->getLocation();
    char easting[64];
    char northing[64];
    std::snprintf(easting, sizeof easting, "%.2f", location.easting());
    std::snprintf(northing, sizeof northing, "%.2f", location.northing());
    EXPECT_EQ(update(0).cells[2], (Column{easting, northing, "12.68", "1.50"}));
}

TEST_F(LocatedElectrode, LatitudeLongitudeModeShowsSixDecimals) {
    EXPECT_EQ(update(2).cells[2], (Column{"43.123456", "3.500000", "12.678000", "1.500000"}));
}

TEST_F(LocatedElectrode, LatitudeLongitudeModeKeepsThePointInACommaDecimalLocale) {
    // Has to stay alive to the end of the test, since its destructor sets the C numeric locale
    // back.
    const CommaDecimalLocale comma;
    if (!comma.available()) {
        GTEST_SKIP() << "no comma-decimal locale could be compiled";
    }
    // Proves that the locale took effect; otherwise the point in the cells would say nothing about
    // independence from it.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5"); // the C library now writes commas
    EXPECT_EQ(update(2).cells[2], (Column{"43.123456", "3.500000", "12.678000", "1.500000"}));
    EXPECT_EQ(update(0).cells[2][2], "12.68");
}

TEST_F(PositionPane, OffsetModeAtTheGpsPositionIsZeroAndTheDepthDifference) {
    select(false, true, false);
    // The electrode is put at the GPS position but 2.5 deeper, so the three offsets vanish and
    // only the depth difference is left.
    const GeographicPoint gps = vGps();
    writableV(ElectrodeName::A)->getLocation() =
        GeographicPoint(gps.latitude(), gps.longitude(), gps.altitude(), gps.depth() + 2.5);
    EXPECT_EQ(update(1).cells[0], (Column{"0.00", "0.00", "0.00", "2.50"}));
}

// A latitude that is not a number spoils the whole row, including the altitude and depth, which
// are plain zeros here.
TEST_F(PositionPane, OffsetModeWithoutLatitudeIsNotANumber) {
    select(false, true, false);
    writableV(ElectrodeName::B)->getLocation() =
        GeographicPoint(std::numeric_limits<double>::quiet_NaN(), 3.0, 0.0, 0.0);
    EXPECT_EQ(update(1).cells[1], (Column{"nan", "nan", "nan", "nan"}));
}

TEST_F(PositionPane, AMissingElectrodeLeavesItsRowEmpty) {
    select(false, true, false);
    document->getCurrentBareVChannel()->getQuadrupole().setM(nullptr);
    for (unsigned mode = 0; mode <= s_last_position_mode; ++mode) {
        const PositionListUpdate shown = update(mode);
        ASSERT_EQ(shown.action, Action::fill) << "mode " << mode;
        EXPECT_EQ(shown.cells[2], Column{}) << "mode " << mode;
        // N is checked too, so an update that left all rows empty would not pass.
        EXPECT_FALSE(shown.cells[3][0].empty()) << "mode " << mode;
    }
}

TEST_F(PositionPane, AModeBeyondTheLastKeepsTheCells) {
    select(true, true, false);
    EXPECT_EQ(update(4).action, Action::keep);
}

TEST_F(PositionPane, WithoutCurrentChannelTheCellsEmpty) {
    openSurvey(false);
    EXPECT_EQ(update(0).action, Action::clear);
    EXPECT_TRUE(context.prompt.messages().empty());
}

TEST_F(PositionPane, AFailedReadIsLoggedShownAndEmptiesTheCells) {
    openSurvey(false);
    // The id differs from none, so the lookup goes ahead and throws instead of being taken for no
    // channel.
    document->currentVChannel = 999; // not among the selected channels
    // Discards entries from opening the survey, so that the count of one below covers the update
    // alone.
    drainJournal();
    EXPECT_EQ(update(0).action, Action::clear);
    const std::vector<std::string> errors = drainJournal(Journal::Severity::error);
    ASSERT_EQ(errors.size(), 1u);
    // With position 0, rfind can match only at the start, so this tests for a prefix.
    EXPECT_EQ(errors[0].rfind("PositionView::updateList : ", 0), 0u) << errors[0];
    const std::vector<std::string> messages = context.prompt.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Error : ", 0), 0u) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(" (PositionView::updateList)")) << messages[0];
}

struct TitleCase {
    const char* name;
    unsigned mode;
    // Empty when the mode is expected to have no titles.
    std::optional<std::array<std::string, 3>> titles;
};

class ColumnTitles : public testing::TestWithParam<TitleCase> {};

TEST_P(ColumnTitles, OfEachMode) {
    EXPECT_EQ(positionColumnTitles(AppLanguage::English, GetParam().mode), GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ColumnTitles,
    testing::Values(
        TitleCase{"Utm", 0, {{"Easting (m)", "Northing (m)", "Altitude (m)"}}},
        TitleCase{"Offsets", 1, {{"X (m)", "Y (m)", "Z (m)"}}},
        TitleCase{"LatitudeLongitude", 2, {{"Latitude (deg)", "Longitude (deg)", "Altitude (m)"}}},
        TitleCase{"Raw", 3, {{"X (m)", "Y (m)", "Z (m)"}}},
        TitleCase{"BeyondTheLast", 4, std::nullopt}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST(DepthColumnTitle, IsTheSameInEveryMode) {
    EXPECT_EQ(depthColumnTitle(AppLanguage::English), "Depth (m)");
}

} // namespace
