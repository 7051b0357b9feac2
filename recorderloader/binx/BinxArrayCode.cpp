#include "recorderloader/binx/BinxArrayCode.h"

#include <array>
#include <utility>

namespace {

using D = ElectrodeDisposition;

constexpr std::int16_t s_unknown_code = 10;
constexpr std::int16_t s_other_code = 9;

constexpr D disposition(int value) {
    return static_cast<D>(value);
}

// (code, disposition) of every code but 10.
constexpr std::array<std::pair<std::int16_t, D>, 23> s_codes{{
    {0, D::DipoleDipole},      {1, D::PoleDipole},
    {2, D::PolePole},          {3, D::GradiantRectangle},
    {4, D::SchlumVes},         {5, D::SchlumPrf},
    {6, D::WennerVes},         {7, D::WennerPrf},
    {8, D::HoleSurf},          {9, D::Other},
    {11, D::WennerSchlum},     {12, D::WaterFloating},
    {13, D::EquatorialDipole}, {14, D::UnderwaterNodes},
    {15, D::PoleDipoleOffset}, {16, D::Wenner},
    {17, D::Schlumberger},     {18, D::PolyDipole},
    {19, D::PolyPole},         {20, disposition(22)},
    {21, disposition(23)},     {22, disposition(24)},
    {23, disposition(21)},
}};

} // namespace

ElectrodeDisposition dispositionOfBinxArrayCode(std::int16_t code) {
    for (const auto& [stored, value] : s_codes) {
        if (stored == code)
            return value;
    }
    return D::Unknown;
}

std::int16_t binxArrayCodeOf(ElectrodeDisposition value) {
    if (value == D::Mixed)
        return s_other_code;
    for (const auto& [stored, listed] : s_codes) {
        if (listed == value)
            return stored;
    }
    return s_unknown_code;
}
