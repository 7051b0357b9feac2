/*
 * Pins two code tables of the export, from device type to BINX device code and from electrode
 * disposition to disposition code. The inputs are raw numbers cast to the enums and the expected
 * codes are written out, so a changed entry fails under the name of its input.
 */
#include "setupdialogs/binxexport/DeviceCode.h"
#include "setupdialogs/binxexport/DispositionConversion.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

struct DeviceCodeCase {
    std::uint16_t type;
    // Signed, because types 9 to 17 map to type - 18: 9 gives -9 and 17 gives -1.
    std::int16_t code;
};

class DeviceCodeTest : public testing::TestWithParam<DeviceCodeCase> {};

// Codes are not unique: types 0, 7, 8, 19, 23 and 0x8000 all give 5, so a type cannot be recovered
// from its code.
TEST_P(DeviceCodeTest, GivesTheCodeOfTheModel) {
    EXPECT_EQ(om_utils::binxDeviceCode(static_cast<DeviceType_t>(GetParam().type)),
              GetParam().code);
}

// Every model value 0 to 23, and the virtual device.
INSTANTIATE_TEST_SUITE_P(
    EveryModel, DeviceCodeTest,
    testing::Values(DeviceCodeCase{0, 5}, DeviceCodeCase{1, 7}, DeviceCodeCase{2, 7},
                    DeviceCodeCase{3, 3}, DeviceCodeCase{4, 3}, DeviceCodeCase{5, 6},
                    DeviceCodeCase{6, 4}, DeviceCodeCase{7, 5}, DeviceCodeCase{8, 5},
                    DeviceCodeCase{9, -9}, DeviceCodeCase{10, -8}, DeviceCodeCase{11, -7},
                    DeviceCodeCase{12, -6}, DeviceCodeCase{13, -5}, DeviceCodeCase{14, -4},
                    DeviceCodeCase{15, -3}, DeviceCodeCase{16, -2}, DeviceCodeCase{17, -1},
                    DeviceCodeCase{18, 3}, DeviceCodeCase{19, 5}, DeviceCodeCase{20, 8},
                    DeviceCodeCase{21, 9}, DeviceCodeCase{22, 10}, DeviceCodeCase{23, 5},
                    DeviceCodeCase{0x8000, 5}),
    [](const testing::TestParamInfo<DeviceCodeCase>& info) {
        // Test names must be unique, so a type may be listed only once; 0x8000 appears as
        // Type32768.
        return "Type" + std::to_string(info.param.type);
    });

// Here 0 is an ordinary code, that of array 10, while 10 is shared by arrays 0, 2 and 20 and by
// 21, the value above the range.
struct DispositionCase {
    std::uint8_t disposition;
    std::int16_t code;
};

class DispositionConversionTest : public testing::TestWithParam<DispositionCase> {};

TEST_P(DispositionConversionTest, GivesTheDispositionCode) {
    const auto disposition = static_cast<ElectrodeDisposition>(GetParam().disposition);
    EXPECT_EQ(om_utils::convertToDispData(disposition).getDisposition(), GetParam().code);
}

// Every array 0 to 20, and one above.
INSTANTIATE_TEST_SUITE_P(
    EveryArray, DispositionConversionTest,
    testing::Values(DispositionCase{0, 10}, DispositionCase{1, 9}, DispositionCase{2, 10},
                    DispositionCase{3, 17}, DispositionCase{4, 4}, DispositionCase{5, 5},
                    DispositionCase{6, 16}, DispositionCase{7, 6}, DispositionCase{8, 7},
                    DispositionCase{9, 11}, DispositionCase{10, 0}, DispositionCase{11, 1},
                    DispositionCase{12, 2}, DispositionCase{13, 13}, DispositionCase{14, 15},
                    DispositionCase{15, 18}, DispositionCase{16, 19}, DispositionCase{17, 3},
                    DispositionCase{18, 12}, DispositionCase{19, 14}, DispositionCase{20, 10},
                    DispositionCase{21, 10}),
    [](const testing::TestParamInfo<DispositionCase>& info) {
        // std::to_string takes the 8-bit value as an int, so 10 is printed as digits and not as a
        // character.
        return "Array" + std::to_string(info.param.disposition);
    });

} // namespace
