/*
 * Encodes BIN records that differ only in their array code, reads them back and compares the
 * electrode disposition. The rows take in the whole 16-entry table, then its neighbours 16 and -1
 * and both ends of the 16-bit range, which must give Unknown instead of indexing the table.
 */
#include "recorderloader/bin/tests/BinFileFixture.h"

using testsupport::BinRecord;

namespace {

using ::PrintTo;

// The label ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ArrayCodeCase {
    const char* label;
    std::int16_t code;
    ElectrodeDisposition disposition;
};

class BinArrayCode : public BinFileFixture, public ::testing::WithParamInterface<ArrayCodeCase> {};

TEST_P(BinArrayCode, GivesTheElectrodeArray) {
    BinRecord record;
    record.arrayCode = GetParam().code;
    EXPECT_EQ(readRecord(record).getElectrodeDisposition(), GetParam().disposition);
}

using D = ElectrodeDisposition;

// Codes 9 and 14 share the disposition Other, so their labels name the code to stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Codes, BinArrayCode,
    ::testing::Values(
        ArrayCodeCase{"DipoleDipole", 0, D::DipoleDipole},
        ArrayCodeCase{"PoleDipole", 1, D::PoleDipole}, ArrayCodeCase{"PolePole", 2, D::PolePole},
        ArrayCodeCase{"GradiantRectangle", 3, D::GradiantRectangle},
        ArrayCodeCase{"SchlumVes", 4, D::SchlumVes}, ArrayCodeCase{"SchlumPrf", 5, D::SchlumPrf},
        ArrayCodeCase{"WennerVes", 6, D::WennerVes}, ArrayCodeCase{"WennerPrf", 7, D::WennerPrf},
        ArrayCodeCase{"HoleSurf", 8, D::HoleSurf}, ArrayCodeCase{"NineIsOther", 9, D::Other},
        ArrayCodeCase{"Mixed", 10, D::Mixed}, ArrayCodeCase{"WennerSchlum", 11, D::WennerSchlum},
        ArrayCodeCase{"WaterFloating", 12, D::WaterFloating},
        ArrayCodeCase{"EquatorialDipole", 13, D::EquatorialDipole},
        ArrayCodeCase{"FourteenIsOther", 14, D::Other},
        ArrayCodeCase{"PoleDipoleOffset", 15, D::PoleDipoleOffset},
        ArrayCodeCase{"SixteenIsUnknown", 16, D::Unknown},
        ArrayCodeCase{"MinusOneIsUnknown", -1, D::Unknown},
        ArrayCodeCase{"LowestIsUnknown", -32768, D::Unknown},
        ArrayCodeCase{"HighestIsUnknown", 32767, D::Unknown}),
    [](const ::testing::TestParamInfo<ArrayCodeCase>& info) { return info.param.label; });

} // namespace
