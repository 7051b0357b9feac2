/*
 * Checks the toString functions of the device parameter enumerations against tables written out
 * here. addCases turns each table into a list of cases, allCases joins the lists, and one
 * parameterised test runs once per case. A case either expects a text or expects a
 * std::logic_error with a given message. A new code in an enumeration needs a new row here, and
 * the first invalid number after the table must move up with it.
 */
#include "setupdialogs/enumerations/DeviceParameterTexts.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// One value of one enumeration: its text, or the message of the
// std::logic_error its toString throws.
struct TextCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    std::string name;
    // Hides the enumeration's type, so that cases of different enumerations fit in one vector.
    std::function<std::string()> toText;
    // Compared character for character: a changed letter or capital in a table fails its case.
    // When throws is true, this is the exception's message instead of a text.
    std::string expected;
    bool throws;
};

using ValueTexts = std::vector<std::pair<std::uint32_t, std::string>>;

// Appends one case per row of texts and one per invalid value. The enumeration's name serves
// twice: as the prefix of the test names and as the end of the expected message, "not valid " plus
// the name, so it must be spelled as the message spells it.
template <class Enumeration>
void addCases(std::vector<TextCase>& cases, std::string (*toText)(Enumeration),
              const std::string& name, const ValueTexts& texts,
              const std::vector<std::uint32_t>& invalidValues) {
    // Builds the deferred call for one value; nothing is converted or thrown until the test
    // invokes it.
    const auto call = [toText](std::uint32_t value) {
        // Both captures are copies because the tests run after addCases has returned, when
        // references to its locals would dangle. The cast accepts numbers that no enumerator has,
        // which is how the invalid values reach toString.
        return [toText, value] { return toText(static_cast<Enumeration>(value)); };
    };
    for (const auto& [value, text] : texts)
        cases.push_back({name + "_" + std::to_string(value), call(value), text, false});
    // The suffix tells a rejected value from an accepted one in the test report, as in
    // EElArray_18_IsNotValid.
    for (const std::uint32_t value : invalidValues)
        cases.push_back({name + "_" + std::to_string(value) + "_IsNotValid", call(value),
                         "not valid " + name, true});
}

// Every value of every table, the gaps inside a table, the first value past
// it and the largest value of its width.
std::vector<TextCase> allCases() {
    std::vector<TextCase> cases;
    // Gives eight cases: ETypeOfSequence_0 to ETypeOfSequence_5 with their texts, then 6 and
    // 4294967295, which both expect the message "not valid ETypeOfSequence".
    addCases<ETypeOfSequence>(cases, &TTypeOfSequence::toString, "ETypeOfSequence",
                              {{0, "not used sequence"},
                               {1, "automatic sequence"},
                               {2, "manual sequence"},
                               {3, "manual switch"},
                               {4, "ps automatic sequence"},
                               {5, "speed sequence"}},
                              {6u, 4294967295u});
    // The codes 0 to 17 are all taken, so 18 is the first that must throw.
    addCases<EElArray>(cases, &TElArray::toString, "EElArray",
                       {{0, "not init"},
                        {1, "dipole dipole"},
                        {2, "pole dipole"},
                        {3, "pole pole"},
                        {4, "wenner"},
                        {5, "wenner schlumberger"},
                        {6, "gradient"},
                        {7, "poly dipole"},
                        {8, "poly pole"},
                        {9, "equatoriel dipole"},
                        {10, "schlumberger"},
                        {11, "non conventionnal"},
                        {12, "pole dipole reverse"},
                        {13, "wenner schlum. reciprocal"},
                        {14, "multi gradient"},
                        {15, "pole dipole offset"},
                        {16, "hole surface"},
                        {17, "hole hole"}},
                       {18u, 4294967295u});
    // Equal texts do not mean equal codes across enumerations: "50" is 1 and "max" is 4 here,
    // while in EVabRequest below they are 2 and 7.
    addCases<EVmnRequest>(cases, &TVmnRequest::toString, "EVmnRequest",
                          {{0, "save energie"}, {1, "50"}, {2, "200"}, {3, "800"}, {4, "max"}},
                          {5u, 255u});
    addCases<EVabRequest>(cases, &TVabRequest::toString, "EVabRequest",
                          {{0, "12"},
                           {1, "25"},
                           {2, "50"},
                           {3, "100"},
                           {4, "200"},
                           {5, "400"},
                           {6, "800"},
                           {7, "max"}},
                          {8u, 255u});
    addCases<ETypeOfTxRegulation>(cases, &TTypeOfTxRegulation::toString, "ETypeOfTxRegulation",
                                  {{0, "vmn requested v"},
                                   {1, "vmn requested i"},
                                   {2, "vab requested"},
                                   {3, "iab requested"},
                                   {4, "external dc"}},
                                  {5u, 255u});
    addCases<ETypeAutoMan>(cases, &TTypeAutoMan::toString, "ETypeAutoMan",
                           {{0, "auto rho setting"},
                            {1, "auto rho ip setting"},
                            {2, "manual setting"},
                            {3, "fixed setting"}},
                           {4u, 255u});
    addCases<ETypeOfTxRX>(
        cases, &TTypeOfTxRX::toString, "ETypeOfTxRX",
        {{0, "tx rx ip"}, {1, "tx rx rho"}, {2, "rx ip only"}, {3, "rx rho only"}}, {4u, 255u});
    // The numbers fall as the code rises, halving at each step from "8000" at 0 to "250" at 5.
    addCases<ETimeSet>(cases, &TTimeSet::toString, "ETimeSet",
                       {{0, "8000"}, {1, "4000"}, {2, "2000"}, {3, "1000"}, {4, "500"}, {5, "250"}},
                       {6u, 255u});
    addCases<ETimeMode>(cases, &TTimeMode::toString, "ETimeMode",
                        {{0, "arithmetic"},
                         {1, "semi-logarithmic"},
                         {2, "logarithmic"},
                         {3, "cole-cole"},
                         {4, "programmable"},
                         {5, "rho"}},
                        {6u, 255u});
    addCases<ETypeOfSwitch>(cases, &TTypeOfSwitch::toString, "ETypeOfSwitch",
                            {{0, "no switch"}, {1, "switch quosh"}, {2, "switch pro"}}, {3u, 255u});
    addCases<EStartSyncho>(cases, &TStartSyncho::toString, "EStartSyncho",
                           {{0, "auto"}, {1, "sync pps"}, {2, "ext"}, {3, "GPS PPS"}}, {4u, 255u});
    // A separate table from the one in TGeoTypeComplete: code 4 reads "lat long" here and
    // "latitude longitude" there, and 8 throws here but has a text there. The codes 6 and 7 share
    // a text, yet their test names differ because those are built from the number.
    addCases<EGeoType>(cases, &TGeoType::toString, "EGeoType",
                       {{0, "Not define"},
                        {1, "xyz meter"},
                        {2, "UTM"},
                        {3, "infini"},
                        {4, "lat long"},
                        {5, "number of electrode"},
                        {6, "unused"},
                        {7, "unused"}},
                       {8u, 255u});
    // The text is two to the power of the code: 0 gives "1", 1 gives "2" and 2 gives "4".
    addCases<EGainIndex>(cases, &TGainIndex::toString, "EGainIndex", {{0, "1"}, {1, "2"}, {2, "4"}},
                         {3u, 255u});
    addCases<EInputRange>(cases, &TInputRange::toString, "EInputRange", {{0, "15V"}, {1, "6V"}},
                          {2u, 255u});
    addCases<ETypeEtMpptUnit>(cases, &TTypeEtMpptUnit::toString, "ETypeEtMpptUnit",
                              {{0, "millivolt per volt"}, {1, "percent of mpp"}}, {2u, 255u});
    addCases<ETypeOfRemote>(cases, &TTypeOfRemote::toString, "ETypeOfRemote",
                            {{0, "disabled"}, {1, "com"}, {2, "WiFi"}, {3, "USB"}, {4, "rs485"}},
                            {5u, 255u});
    addCases<EComputeFilter>(cases, &TComputeFilter::toString, "EComputeFilter",
                             {{0, "Lowpass 10.24Hz Notch 50Hz"},
                              {1, "Lowpass 10.24Hz Notch 60Hz"},
                              {2, "Lowpass 256.1741528Hz"},
                              {3, "brut"}},
                             {4u, 255u});
    addCases<EPlenarRecorded>(cases, &TPlenarRecorded::toString, "EPlenarRecorded",
                              {{0, "Not stored"},
                               {1, "Stored without pps"},
                               {2, "Stored with pps"},
                               {3, "Stored withi wo PPS"},
                               {4, "Stored withi with PPS"}},
                              {5u, 255u});
    // From code 2 on, a higher code means a lower threshold: 2 is over 50k and 6 is over 2k.
    addCases<EWaitRsCheck>(cases, &TWaitRsCheck::toString, "EWaitRsCheck",
                           {{0, "No wait"},
                            {1, "Wait on open"},
                            {2, "Wait over 50k"},
                            {3, "Wait over 20k"},
                            {4, "Wait over 10k"},
                            {5, "Wait over 5k"},
                            {6, "Wait over 2k"}},
                           {7u, 255u});
    // The numbering starts at 1, so 0 is tested as invalid along with 4, the first value past the
    // table.
    addCases<EPlenarHeaderType>(
        cases, &TPlenarHeaderType::toString, "EPlenarHeaderType",
        {{1, "Plenar start header"}, {2, "Plenar end header"}, {3, "Plenar data"}}, {0u, 4u, 255u});
    addCases<ETypeOfSyncMultiSeq>(cases, &TTypeOfSyncMultiSeq::toString, "ETypeOfSyncMultiSeq",
                                  {{0, "Not defined"}, {1, "Dated GPS"}, {2, "Radio"}}, {3u, 255u});
    // Here toString names a set of overloaded free functions. The explicit template argument fixes
    // the type of the function pointer, and that selects the overload; without it the compiler
    // could not deduce which one is meant.
    addCases<EContinuousSurvey>(
        cases, toString, "EContinuousSurvey",
        {{0, "No continuous survey"}, {1, "Marine continuous survey"}, {2, "Ground continuous"}},
        {3u, 4294967295u});
    // Code 3 is a gap: it must throw although 2 and 4 on either side are valid. A plain upper
    // bound check in toString would let it through.
    addCases<EContinuousSurveyGps>(cases, toString, "EContinuousSurveyGps",
                                   {{0, "Internal GPS"},
                                    {1, "Sounder continuous survey GPS high speed"},
                                    {2, "Sounder countinuous survey GPS STD"},
                                    {4, "Demo mode (no GPS)"}},
                                   {3u, 5u, 4294967295u});
    addCases<ETypeOfSystem>(
        cases, toString, "ETypeOfSystem",
        {{0, "DEBUG xxxx"}, {1, "SAMREL Quosh"}, {2, ""}, {3, "VELST Quosh"}, {4, ""}},
        {5u, 4294967295u});
    addCases<ESoftware>(
        cases, toString, "ESoftware",
        {{0, "Unknown"}, {1, "Dornel II"}, {2, "Dornel III"}, {3, "Ombrel"}, {4, "Ombrel II"}},
        {5u, 255u});
    return cases;
}

// Has no members of its own, since a case carries everything it needs in its parameter.
class DeviceParameterText : public testing::TestWithParam<TextCase> {};

// Takes one of two paths: a valid value must return its text, and an invalid one must throw with
// the expected message.
TEST_P(DeviceParameterText, IsTheTextOfItsTable) {
    const TextCase& textCase = GetParam();
    if (!textCase.throws) {
        EXPECT_EQ(textCase.toText(), textCase.expected);
        // Ends the valid case here, so that the code below deals only with values that must throw.
        return;
    }
    try {
        const std::string text = textCase.toText();
        // Reached only if toString returned normally. Reporting the text it gave shows which row
        // an invalid value was mistaken for.
        ADD_FAILURE() << "no exception; got \"" << text << "\"";
    } catch (const std::logic_error& error) {
        // Comparing with a std::string compares the characters, not the pointer that what()
        // returns. An exception outside the std::logic_error family, such as std::runtime_error,
        // is not caught here and fails the test.
        EXPECT_EQ(error.what(), textCase.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Enumerations, DeviceParameterText, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // Replaces GoogleTest's default numbering, so a failure names the
                             // enumeration and the value, and a filter can select them.
                             return info.param.name;
                         });

} // namespace
