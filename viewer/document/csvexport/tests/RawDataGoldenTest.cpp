#include "commonkit/tests/JournalCapture.h"
#include "testsupport/FileBytes.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/csvexport/tests/TinyRawDataProject.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace rawdatatests;
using testing::ElementsAre;

// The date and milliseconds of the 8 rows, V sample k at 22:13:20.950 UTC
// + 10 k ms, on the UTC clock and on the clock of a unit 2 h ahead of UTC.
const std::vector<std::string> s_utc_clock = {"2023-11-14 22:13:20;950", "2023-11-14 22:13:20;960",
                                              "2023-11-14 22:13:20;970", "2023-11-14 22:13:20;980",
                                              "2023-11-14 22:13:20;990", "2023-11-14 22:13:21;0",
                                              "2023-11-14 22:13:21;10",  "2023-11-14 22:13:21;20"};
// The same instants 7200 s later on the clock, which passes midnight and so changes the date too.
const std::vector<std::string> s_plus_two_hours_clock = {
    "2023-11-15 00:13:20;950", "2023-11-15 00:13:20;960", "2023-11-15 00:13:20;970",
    "2023-11-15 00:13:20;980", "2023-11-15 00:13:20;990", "2023-11-15 00:13:21;0",
    "2023-11-15 00:13:21;10",  "2023-11-15 00:13:21;20"};

// Formats through snprintf rather than a stream, so the expected digits do not depend on the
// stream state that the export sets. The buffer holds at most 63 characters.
std::string fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

// The I fields of a row: the flag and values of I sample `match`, or of no
// sample for -1.
std::string currentFields(const TinyStart& current, int match) {
    // The test of match comes first, so that -1 is never used as an index.
    std::string fields = ";" + flag(match >= 0 && current.pps[match]);
    for (const std::vector<double>& samples : current.samples)
        fields += ";" + (match >= 0 ? fixed(samples[match], 2) : "0.00");
    return fields;
}

std::string voltageFields(const TinyStart& voltage, std::size_t k) {
    std::string fields = ";" + flag(voltage.pps[k]);
    for (const std::vector<double>& samples : voltage.samples)
        fields += ";" + fixed(samples[k], 3);
    return fields;
}

// The whole file: the header, then one row per V sample whose current
// fields are those of the I sample matches[k].
std::string goldenCsv(const std::string& header, const std::vector<std::string>& clock,
                      const std::optional<TinyStart>& current,
                      const std::optional<TinyStart>& voltage, const std::vector<int>& matches) {
    std::string csv = header + "\r\n";
    // The rows come from the voltage start alone: without one the file is just the header line,
    // even when a current start is selected.
    for (std::size_t k = 0; voltage && k < voltage->pps.size(); ++k) {
        csv += clock[k];
        if (current && !current->channelIndices.empty())
            csv += currentFields(*current, matches.at(k));
        if (!voltage->channelIndices.empty())
            csv += voltageFields(*voltage, k);
        csv += "\r\n";
    }
    return csv;
}

const std::vector<int> s_same_samples = {0, 1, 2, 3, 4, 5, 6, 7};
const std::vector<int> s_no_match = {-1, -1, -1, -1, -1, -1, -1, -1};
const char* const s_one_current_two_voltages =
    "Date;Time (ms);PPS Current;Current (mA); PPS V;V Channel 1 (mV);V Channel 2 (mV)";

struct GoldenCase {
    const char* name;
    std::optional<std::vector<std::uint64_t>> currentChannels; // none: no I start selected
    std::optional<std::vector<std::uint64_t>> voltageChannels; // none: no V start selected
    std::int64_t currentOffsetNs = 0;                          // I start minus V start
    int currentGmtOffset = 0;
    int voltageGmtOffset = 0;
    const char* header = s_one_current_two_voltages;
    std::vector<int> matches = s_same_samples;
};

// GoogleTest finds this by its name and prints the case's name instead of its bytes.
void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.name;
}

const std::vector<std::uint64_t> s_i0 = {0};
const std::vector<std::uint64_t> s_v01 = {0, 1};
// Nanoseconds in a millisecond. The samples are 10 ms apart, so 30 * s_ms moves a start by three
// samples.
constexpr std::int64_t s_ms = 1'000'000;

const GoldenCase s_golden_cases[] = {
    {"OneCurrentTwoVoltagesOnOneGrid", s_i0, s_v01},
    {"CurrentSample57nsBeforeTheRowMatches", s_i0, s_v01, -57},
    {"CurrentSample58nsBeforeTheRowMatchesNothing", s_i0, s_v01, -58, 0, 0,
     s_one_current_two_voltages, s_no_match},
    {"CurrentSample115nsAfterTheRowMatches", s_i0, s_v01, 115},
    {"CurrentSample116nsAfterTheRowMatchesNothing", s_i0, s_v01, 116, 0, 0,
     s_one_current_two_voltages, s_no_match},
    {"CurrentStartedThreeSamplesEarlier",
     s_i0,
     s_v01,
     -30 * s_ms,
     0,
     0,
     s_one_current_two_voltages,
     {3, 4, 5, 6, 7, 8, 9, 10}},
    {"CurrentStartedTwoSamplesLater",
     s_i0,
     s_v01,
     20 * s_ms,
     0,
     0,
     s_one_current_two_voltages,
     {-1, -1, 0, 1, 2, 3, 4, 5}},
    {"VoltageBeforeEveryCurrentSample", s_i0, s_v01, 1000 * s_ms, 0, 0, s_one_current_two_voltages,
     s_no_match},
    {"CurrentEndedBeforeTheVoltageStart", s_i0, s_v01, -1000 * s_ms, 0, 0,
     s_one_current_two_voltages, s_no_match},
    {"TwoCurrentChannels", std::vector<std::uint64_t>{0, 1}, s_v01, 0, 0, 0,
     "Date;Time (ms); PPS Current;Current 1 (mA);Current 2 (mA); PPS V;V Channel 1 (mV);"
     "V Channel 2 (mV)"},
    {"ColumnsInChannelIdOrder", s_i0, std::vector<std::uint64_t>{1, 0}, 0, 0, 0,
     "Date;Time (ms);PPS Current;Current (mA); PPS V;V Channel 2 (mV);V Channel 1 (mV)"},
    {"OnlyAVoltageStart", std::nullopt, s_v01, 0, 0, 0,
     "Date;Time (ms); PPS V;V Channel 1 (mV);V Channel 2 (mV)"},
    {"OnlyACurrentStart", s_i0, std::nullopt, 0, 0, 0, "Date;Time (ms);PPS Current;Current (mA)"},
    {"DatesInTheZoneOfTheVoltageUnit", s_i0, s_v01, 0, -3600, 7200},
};

class RawDataGoldenTest : public testing::TestWithParam<GoldenCase> {
protected:
    // The members are made before this body runs, so journal entries from making the document are
    // dropped too, and the test sees only later ones.
    RawDataGoldenTest() { drainJournal(); }

    // Declared first because the document and the target are made from it; it is also destroyed
    // last.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    const std::filesystem::path target = context.folder() / "export" / "raw.csv";
};

TEST_P(RawDataGoldenTest, TheFileHoldsEveryVoltageSampleWithTheCurrentOfItsInstant) {
    const GoldenCase& golden = GetParam();
    const HighPrecisionTime offset = HighPrecisionTime::fromNanoseconds(golden.currentOffsetNs);
    const recordings::Survey survey = generateTinySurvey(offset);
    std::optional<TinyStart> current, voltage;
    if (golden.currentChannels) {
        // The start time is moved by the same offset as the survey was generated with, so that the
        // samples and their instants stay together.
        current = currentStartOf(survey, s_voltage_start + offset, *golden.currentChannels);
        current->gmtOffset = golden.currentGmtOffset;
    }
    if (golden.voltageChannels) {
        voltage = voltageStartOf(survey, *golden.voltageChannels);
        voltage->gmtOffset = golden.voltageGmtOffset;
    }
    const TinyProject tiny = writeTinyProject(context.folder() / "tiny.h5", current, voltage);
    document->projectFile = tiny.project;
    // A start that the case leaves out is passed as none, which the export reads as a start
    // without flags or channels.
    document->currentIStart = tiny.currentStart.value_or(COmbrel2Doc::none);
    document->currentVStart = tiny.voltageStart.value_or(COmbrel2Doc::none);
    // The target has a folder of its own, so that the listing below does not include the project
    // file.
    std::filesystem::create_directory(target.parent_path());
    // The older file shows that the export replaces what is at the target rather than adding to
    // it.
    testsupport::writeFileBytes(target, "an older export\r\n");

    document->exportRawData(target.string());

    // There are only two clocks: a voltage offset other than 0 must be 7200 for the expected dates
    // to hold. The current unit's offset plays no part, which the case with -3600 checks.
    const auto& clock = golden.voltageGmtOffset == 0 ? s_utc_clock : s_plus_two_hours_clock;
    EXPECT_EQ(testsupport::readFileBytes(target),
              goldenCsv(golden.header, clock, current, voltage, golden.matches));
    // The single entry shows that the file written beside the target has not been left behind.
    EXPECT_THAT(testsupport::folderEntries(target.parent_path()), ElementsAre("raw.csv"));
    EXPECT_THAT(context.prompt.messages(), ElementsAre("File created : " + target.string() + "."));
    EXPECT_EQ(context.prompt.asked.at(0).icon, MessageIcon::Information);
    EXPECT_THAT(drainJournal(Journal::Severity::error), testing::IsEmpty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Starts, RawDataGoldenTest, testing::ValuesIn(s_golden_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Values are written in fixed notation, 2 digits after the point for the
// current and 3 for the voltage, whatever their size.
struct DecimalCase {
    const char* name;
    double value;
    const char* currentText;
    const char* voltageText;
};

void PrintTo(const DecimalCase& decimal, std::ostream* out) {
    *out << decimal.name;
}

// The same value goes to both columns: 12.3456 gives 12.35 with 2 digits and 12.346 with 3. A
// negative value that rounds to zero keeps its sign, so -0.004 is "-0.00" as a current. 1.25e17 is
// exact as a double, so all its digits are known.
const DecimalCase s_decimal_cases[] = {
    {"Whole", 1000.0, "1000.00", "1000.000"},
    {"RoundedUp", 12.3456, "12.35", "12.346"},
    {"RoundedDown", -1234.5432, "-1234.54", "-1234.543"},
    {"SmallNegative", -0.004, "-0.00", "-0.004"},
    {"Tiny", 1e-9, "0.00", "0.000"},
    {"Large", 2.5e6, "2500000.00", "2500000.000"},
    {"Huge", 1.25e17, "125000000000000000.00", "125000000000000000.000"},
};

class RawDataDecimalsTest : public testing::TestWithParam<DecimalCase> {
protected:
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

TEST_P(RawDataDecimalsTest, ValuesHaveTheirFixedNumberOfDecimals) {
    const double value = GetParam().value;
    // One sample at the same instant in both starts gives a single matched row. The flags differ,
    // so exchanged PPS columns would show.
    const TinyStart current{s_voltage_start, 0, {true}, {0}, {{value}}};
    const TinyStart voltage{s_voltage_start, 0, {false}, {0}, {{value}}};
    const TinyProject tiny = writeTinyProject(context.folder() / "tiny.h5", current, voltage);
    document->projectFile = tiny.project;
    document->currentIStart = *tiny.currentStart;
    document->currentVStart = *tiny.voltageStart;
    const std::filesystem::path target = context.folder() / "raw.csv";

    document->exportRawData(target.string());

    EXPECT_EQ(testsupport::readFileBytes(target),
              std::string("Date;Time (ms);PPS Current;Current (mA); PPS V;V Channel 1 (mV)\r\n") +
                  "2023-11-14 22:13:20;950;1;" + GetParam().currentText + ";0;" +
                  GetParam().voltageText + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Values, RawDataDecimalsTest, testing::ValuesIn(s_decimal_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
