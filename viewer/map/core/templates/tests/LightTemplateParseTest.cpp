/*
 * Checks how single lines of the light template become values, without any file. A data-range line
 * gives a start time, and a position line gives a PositionRow, whose electrode text setElectrode
 * turns into a number and electrodeText turns back into a name. Accepted and refused inputs have
 * separate tables of named cases. The refusals check both the exception type and the message, so a
 * changed wording in the parser has to be changed here too.
 */
#include "testsupport/ExpectMessage.h"
#include "viewer/map/core/templates/LightTemplate.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;
using Parser::Positions::DataRangeTime;
using Parser::Positions::LightTemplate;
using Parser::Positions::PositionRow;

struct RangeCase {
    const char* name;
    Fields fields;
    DataRangeTime expected; // year from 1900, month from 0
};

class ParseDataRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ParseDataRange, readsTheDateAndTime) {
    EXPECT_EQ(LightTemplate::parseDataRange(GetParam().fields), GetParam().expected);
}

// The day comes before the month: "01-06-2021" is 1 June and gives {121, 5, 1}. Both placeholders
// together give a default DataRangeTime, while a real date with the time placeholder means
// midnight at the start of that day.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseDataRange,
    testing::Values(RangeCase{"placeholder", {"Data range from", "dd/MM/yyyy", "hh:mm:ss"}, {}},
                    RangeCase{"dateWithTimePlaceholderIsMidnight",
                              {"Data range from", "31/12/2021", "hh:mm:ss"},
                              {121, 11, 31, 0, 0, 0}},
                    RangeCase{"anySingleCharacterSeparates",
                              {"Data range from", "01-06-2021", "08.30.00"},
                              {121, 5, 1, 8, 30, 0}},
                    RangeCase{"lastSecondOfTheDay",
                              {"Data range from", "1/1/1900", "23:59:59"},
                              {0, 0, 1, 23, 59, 59}},
                    RangeCase{"textAfterTheYearIgnored",
                              {"Data range from", "05/07/2020 local", "10:00:00"},
                              {120, 6, 5, 10, 0, 0}},
                    RangeCase{"fieldsAfterTheThirdIgnored",
                              {"Data range from", "02/03/2021", "04:05:06", "note"},
                              {121, 2, 2, 4, 5, 6}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

struct MessageCase {
    const char* name;
    Fields fields;
    std::string message;
};

class ParseDataRangeRefuses : public testing::TestWithParam<MessageCase> {};

TEST_P(ParseDataRangeRefuses, withItsMessage) {
    // The lambda needs no capture because GetParam is a static member of the googletest fixture.
    expectMessage<std::invalid_argument>([] { LightTemplate::parseDataRange(GetParam().fields); },
                                         GetParam().message);
}

// The message tells two failures apart. Text that cannot be taken apart, such as "01/01" or
// "ab:cd:ef", is answered with the expected format, while numbers out of range, such as day 32 or
// hour 24, are answered with the text alone. A date placeholder is accepted only together with the
// time placeholder, and an empty third field counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseDataRangeRefuses,
    testing::Values(
        MessageCase{"twoFields", {"Data range from", "01/01/2021"}, "List not contains 3 elements"},
        MessageCase{"emptyThirdField",
                    {"Data range from", "01/01/2021", ""},
                    "List not contains 3 elements"},
        MessageCase{"otherFirstField",
                    {"Data range", "01/01/2021", "10:00:00"},
                    "Argument not start with Data range from"},
        MessageCase{"datePlaceholderWithTime",
                    {"Data range from", "dd/MM/yyyy", "10:00:00"},
                    "Invalid format for date dd/MM/yyyy. Expected format dd/MM/yyyy."},
        MessageCase{"dateWithoutYear",
                    {"Data range from", "01/01", "10:00:00"},
                    "Invalid format for date 01/01. Expected format dd/MM/yyyy."},
        MessageCase{"day32",
                    {"Data range from", "32/01/2021", "hh:mm:ss"},
                    "Invalid format for date 32/01/2021."},
        MessageCase{"day0",
                    {"Data range from", "00/01/2021", "hh:mm:ss"},
                    "Invalid format for date 00/01/2021."},
        MessageCase{"month0",
                    {"Data range from", "01/00/2021", "hh:mm:ss"},
                    "Invalid format for date 01/00/2021."},
        MessageCase{"month13",
                    {"Data range from", "01/13/2021", "hh:mm:ss"},
                    "Invalid format for date 01/13/2021."},
        MessageCase{"negativeYear",
                    {"Data range from", "01/01/-5", "hh:mm:ss"},
                    "Invalid format for date 01/01/-5."},
        MessageCase{"timeLetters",
                    {"Data range from", "01/01/2021", "ab:cd:ef"},
                    "Invalid format for time ab:cd:ef. Expected format hh:mm:ss."},
        MessageCase{"timeWithoutSeconds",
                    {"Data range from", "01/01/2021", "10:00"},
                    "Invalid format for time 10:00. Expected format hh:mm:ss."},
        MessageCase{"hour24",
                    {"Data range from", "01/01/2021", "24:00:00"},
                    "Invalid format for time 24:00:00."},
        MessageCase{"minute60",
                    {"Data range from", "01/01/2021", "10:60:00"},
                    "Invalid format for time 10:60:00."},
        MessageCase{"second60",
                    {"Data range from", "01/01/2021", "10:00:60"},
                    "Invalid format for time 10:00:60."},
        MessageCase{"negativeHour",
                    {"Data range from", "01/01/2021", "-1:00:00"},
                    "Invalid format for time -1:00:00."}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// The connector name "P2" is stored as number 3, and electrodeId stays 0 because a light row has
// no id column. A ninth field does no harm, and "1e1" shows that exponents are read.
TEST(ParseRow, readsEveryField) {
    const PositionRow row = LightTemplate::parseRow(
        {"v tarkel", "4", "78", "P2", "12.5", "-3", "0.25", "1e1", "ignored"});
    EXPECT_EQ(row.deviceType, DeviceType_t::VTarkel);
    EXPECT_EQ(row.fileNumber, 4);
    EXPECT_EQ(row.serialNumber, 78);
    EXPECT_EQ(row.electrodeNumber, 3u);
    EXPECT_EQ(row.electrodeId, 0u);
    EXPECT_EQ(row.x, 12.5);
    EXPECT_EQ(row.y, -3.0);
    EXPECT_EQ(row.z, 0.25);
    EXPECT_EQ(row.depth, 10.0);
}

// A row that parses. Each refusal case changes one thing in it, so the expected message can come
// only from that change.
const Fields s_good_row{"samrel quosh", "3", "77", "12", "1", "2", "3", "4"};

// Changes a copy, so the shared row stays good for the other cases. The index must be below 8, as
// the subscript is not checked.
Fields withField(std::size_t index, const std::string& value) {
    Fields fields = s_good_row;
    fields[index] = value;
    return fields;
}

class ParseRowRefuses : public testing::TestWithParam<MessageCase> {};

TEST_P(ParseRowRefuses, withItsMessage) {
    expectMessage<std::invalid_argument>([] { LightTemplate::parseRow(GetParam().fields); },
                                         GetParam().message);
}

// Ends with a space because the refused text is appended; for an empty electrode field nothing
// follows it.
const std::string s_electrode_message = "Invalid argument for electrode number. Expected integer "
                                        "or CA, CB, P1, P2, P3 and received ";

// File and serial numbers are limited to 16 bits, so 65536, one above the maximum, is refused. A
// position must be a number to its last character: "1.5.2" and "1,5" fail although they begin with
// one. An empty last field shortens the row and gives the count message, while an empty electrode
// field in the middle gives its own message.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseRowRefuses,
    testing::Values(
        MessageCase{"sevenFields", Fields(s_good_row.begin(), s_good_row.end() - 1),
                    "List not contains 8 elements"},
        MessageCase{"emptyDepth", withField(7, ""), "List not contains 8 elements"},
        MessageCase{"negativeFileNumber", withField(1, "-1"), "Invalid file number"},
        MessageCase{"fractionalFileNumber", withField(1, "3.5"), "Invalid file number"},
        MessageCase{"fileNumberBeyond16Bits", withField(1, "65536"), "Invalid file number"},
        MessageCase{"letterSerialNumber", withField(2, "x"), "Invalid serial number"},
        MessageCase{"serialNumberBeyond16Bits", withField(2, "70000"), "Invalid serial number"},
        MessageCase{"letterElectrode", withField(3, "X1"), s_electrode_message + "X1"},
        MessageCase{"negativeElectrode", withField(3, "-1"), s_electrode_message + "-1"},
        MessageCase{"emptyElectrode", withField(3, ""), s_electrode_message},
        MessageCase{"badX", withField(4, "abc"), "Invalid X position"},
        MessageCase{"badY", withField(5, "1.5.2"), "Invalid Y position"},
        MessageCase{"badZ", withField(6, "z"), "Invalid Z position"},
        MessageCase{"commaDecimalDepth", withField(7, "1,5"), "Invalid Depth position"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// Device names are compared with their case: "v tarkel" is accepted above, but "V Tarkel" is not.
// This failure is a runtime_error, unlike the invalid_argument of the other fields, so a caller
// that catches only one of them misses the other.
TEST(ParseRow, refusesAnUnknownDeviceTypeName) {
    expectMessage<std::runtime_error>([] { LightTemplate::parseRow(withField(0, "V Tarkel")); },
                                      "unknown device type string");
}

struct ElectrodeCase {
    const char* name;
    std::string text;
    std::uint32_t expected;
};

class SetElectrode : public testing::TestWithParam<ElectrodeCase> {};

// The names CA, CB, P1, P2 and P3 give the numbers 0 to 4 in any case of letters, and plain digits
// give their own value. So "ca" and "0" both set electrode number 0.
TEST_P(SetElectrode, readsConnectorsAndNumbers) {
    PositionRow row;
    row.setElectrode(GetParam().text);
    EXPECT_EQ(row.electrodeNumber, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SetElectrode,
    testing::Values(ElectrodeCase{"lowerCa", "ca", 0}, ElectrodeCase{"mixedCb", "Cb", 1},
                    ElectrodeCase{"lowerP1", "p1", 2}, ElectrodeCase{"P2", "P2", 3},
                    ElectrodeCase{"P3", "P3", 4}, ElectrodeCase{"zero", "0", 0},
                    ElectrodeCase{"twelve", "12", 12}),
    [](const testing::TestParamInfo<ElectrodeCase>& info) { return info.param.name; });

class SetElectrodeRefuses : public testing::TestWithParam<const char*> {};

TEST_P(SetElectrodeRefuses, withTheTextReceived) {
    expectMessage<std::invalid_argument>(
        [] {
            PositionRow row;
            row.setElectrode(GetParam());
        },
        s_electrode_message + GetParam());
}

// "P4" is one past the last connector name, and "1.5" starts with an integer but is not one. The
// cases are numbered, not named, as texts such as "-1" or "" are not valid googletest names.
INSTANTIATE_TEST_SUITE_P(Texts, SetElectrodeRefuses, testing::Values("-1", "X1", "", "P4", "1.5"));

struct TextCase {
    const char* name;
    DeviceType_t type;
    std::uint32_t number;
    std::string expected;
};

class ElectrodeText : public testing::TestWithParam<TextCase> {};

// The type is set before the text is asked for, because the same number reads differently by
// device: 0 is "CA" on a VTarkel and "0" on a SamrelQuosh.
TEST_P(ElectrodeText, namesTarkelConnectors) {
    PositionRow row;
    row.deviceType = GetParam().type;
    row.electrodeNumber = GetParam().number;
    EXPECT_EQ(row.electrodeText(), GetParam().expected);
}

// Only numbers 0 to 4 have connector names, so 5 on a VTarkel stays "5". ITarkel uses the same
// names, as its 4 gives "P3".
INSTANTIATE_TEST_SUITE_P(
    Rows, ElectrodeText,
    testing::Values(TextCase{"vTarkelCa", DeviceType_t::VTarkel, 0, "CA"},
                    TextCase{"vTarkelCb", DeviceType_t::VTarkel, 1, "CB"},
                    TextCase{"vTarkelP1", DeviceType_t::VTarkel, 2, "P1"},
                    TextCase{"vTarkelP2", DeviceType_t::VTarkel, 3, "P2"},
                    TextCase{"vTarkelP3", DeviceType_t::VTarkel, 4, "P3"},
                    TextCase{"vTarkelFive", DeviceType_t::VTarkel, 5, "5"},
                    TextCase{"iTarkelFour", DeviceType_t::ITarkel, 4, "P3"},
                    TextCase{"samrelQuoshZero", DeviceType_t::SamrelQuosh, 0, "0"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

} // namespace
