/*
 * Pins the texts and numbers of three enumerations: device types, electrode names and electrode
 * arrangements. Tables of literals are compared with the conversion functions in each direction
 * that exists, and then values outside the tables are tried. The two directions treat the unknown
 * differently: a number without a text gives "unknown" or an empty string, while a text without a
 * value throws.
 */
#include "electrodegeometry/DeviceType.h"
#include "electrodegeometry/ElectrodeDisposition.h"
#include "electrodegeometry/ElectrodeName.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The number is kept raw and not as an enumerator, so that the table fixes the numeric values
// themselves and a renumbered enumeration fails.
struct DeviceText {
    std::uint16_t value;
    const char* text;
};

// The values run from 0 to 22 without gaps, and "virtual" stands apart at 0x8000. The texts must
// be distinct, because each one is also converted back to its number.
const std::vector<DeviceText> s_device_texts{
    {0, "unknown"},
    {1, "i tarkel"},
    {2, "v tarkel"},
    {3, "samrel"},
    {4, "velst"},
    {5, "samrel quosh"},
    {6, "velst quosh"},
    {7, "voma"},
    {8, "qvt"},
    {9, "samrel r2"},
    {10, "qm7"},
    {11, "kippel"},
    {12, "velst 10"},
    {13, "velst 6 20"},
    {14, "velst 6"},
    {15, "samrel v9"},
    {16, "samrel pemo 1 1"},
    {17, "samrel pemo"},
    {18, "samrel pro"},
    {19, "tavon"},
    {20, "qerl 3200"},
    {21, "qerl 6000"},
    {22, "qerl 12000"},
    {0x8000, "virtual"},
};

// The cast also produces values that have no enumerator, such as 23, which the tests below need.
DeviceType_t device(std::uint16_t value) {
    return static_cast<DeviceType_t>(value);
}

TEST(DeviceTypeTest, EveryTextConvertsBothWays) {
    for (const DeviceText& entry : s_device_texts) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(static_cast<std::uint16_t>(fromString(entry.text)), entry.value);
        EXPECT_EQ(toString(device(entry.value)), entry.text);
    }
}

TEST(DeviceTypeTest, ValuesThatAreNoModelReadAsUnknown) {
    // Chosen at the edges: 23 follows the last model in the run, 0x7FFF and 0x8001 lie on either
    // side of "virtual", and 0xFFFF is the largest 16-bit value. None of them may throw.
    for (const std::uint16_t value : {23, 0x7FFF, 0x8001, 0xFFFF}) {
        EXPECT_EQ(toString(device(value)), "unknown") << value;
    }
}

TEST(DeviceTypeTest, TextsAreMatchedExactly) {
    // Covers a wrong case, a space before or after, an empty text and a missing inner space:
    // "velst 6" is a model, "velst6" is not.
    for (const char* text : {"Unknown", " unknown", "unknown ", "", "Virtual", "velst6"}) {
        SCOPED_TRACE(text);
        try {
            fromString(text);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unknown device type string");
        }
    }
}

TEST(DeviceTypeTest, FamiliesHoldExactlyTheirModels) {
    const std::vector<std::uint16_t> tarkel{1, 2};
    const std::vector<std::uint16_t> velst{4, 6, 12, 13, 14};
    // Membership can't be worked out from the text: 11 reads "kippel" and still belongs here. A
    // new model has to be placed in its family explicitly.
    const std::vector<std::uint16_t> samrel{3, 5, 9, 11, 15, 16, 17, 18};
    const auto contains = [](const std::vector<std::uint16_t>& family, std::uint16_t value) {
        return std::find(family.begin(), family.end(), value) != family.end();
    };
    std::vector<std::uint16_t> values;
    // Runs past the last model, 22, up to 30, so numbers not in use are shown to belong to no
    // family. Each predicate is checked on every value, which catches a wrong inclusion as well as
    // a missing one.
    for (std::uint16_t value = 0; value <= 30; ++value) {
        values.push_back(value);
    }
    values.insert(values.end(), {0x7FFF, 0x8000, 0x8001, 0xFFFF});
    for (const std::uint16_t value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(isTarkel(device(value)), contains(tarkel, value));
        EXPECT_EQ(isVelst(device(value)), contains(velst, value));
        EXPECT_EQ(isSamrel(device(value)), contains(samrel, value));
    }
}

TEST(ElectrodeNameTest, NamesConvertBothWays) {
    const std::vector<std::pair<ElectrodeName, std::string>> names{{ElectrodeName::A, "A"},
                                                                   {ElectrodeName::B, "B"},
                                                                   {ElectrodeName::M, "M"},
                                                                   {ElectrodeName::N, "N"}};
    // The position in the list is the expected index, 0 for A up to 3 for N, so the order of the
    // entries is part of the test.
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto& [name, text] = names[index];
        EXPECT_EQ(electrodeIndex(name), index);
        EXPECT_EQ(toStringElectrode(name), text);
        EXPECT_EQ(stringToElectrode(text), name);
    }
    // 4 is the first value past N and 255 a distant one. Both give an empty string where
    // stringToElectrode() would throw for an unknown text.
    EXPECT_EQ(toStringElectrode(static_cast<ElectrodeName>(4)), "");
    EXPECT_EQ(toStringElectrode(static_cast<ElectrodeName>(255)), "");
}

TEST(ElectrodeNameTest, OtherTextsAreRejectedWithTheText) {
    for (const std::string text : {"m", "", "AB", " A", "C"}) {
        try {
            stringToElectrode(text);
            ADD_FAILURE() << "no exception for '" << text << "'";
        } catch (const std::runtime_error& error) {
            // The rejected text leads the message, as in "AB : not valid ElectrodeName"; for an
            // empty text the message starts with the space. The right-hand side is a std::string,
            // so contents are compared and not pointers.
            EXPECT_EQ(error.what(), text + " : not valid ElectrodeName");
        }
    }
}

TEST(ElectrodeDispositionTest, EveryArrayHasItsText) {
    // The position of each text is its numeric value: "Wenner" at index 6 must be the text of
    // value 6. Inserting an entry anywhere but at the end shifts all the values after it.
    const std::vector<std::string> texts{"Unknown",
                                         "Other",
                                         "Mixed",
                                         "Schlumberger",
                                         "Schlum VES",
                                         "Schlum PRF",
                                         "Wenner",
                                         "Wenner VES",
                                         "Wenner PRF",
                                         "Wenner Schlum",
                                         "Dipole Dipole",
                                         "Pole Dipole",
                                         "Pole Pole",
                                         "Equatorial Dipole",
                                         "Pole Dipole Offset",
                                         "Poly Dipole",
                                         "Poly Pole",
                                         "Gradiant Rectangle",
                                         "Water Floating",
                                         "Underwater Nodes",
                                         "Hole Surf"};
    for (std::size_t value = 0; value < texts.size(); ++value) {
        EXPECT_EQ(toStringElectrode(static_cast<ElectrodeDisposition>(value)), texts[value])
            << value;
    }
    // The list covers 0 to 20, so 21 is the first value without a text; it gives an empty string
    // and no exception.
    EXPECT_EQ(toStringElectrode(static_cast<ElectrodeDisposition>(21)), "");
    EXPECT_EQ(toStringElectrode(static_cast<ElectrodeDisposition>(255)), "");
}

} // namespace
