#pragma once

#include <array>
#include <string>
#include <vector>

// The named colour maps of the filled charts: stops of red, green and blue
// in 0 to 1 from the low end of the scale to the high end.
namespace CommonKit::gradiant {

enum class EGradiant : int {
    Rainbow = 0,
    MonochromeBlue = 1,
    YellowRed = 2,
    Bird = 3,
    Cividis = 4,
    TemperatureMap = 5,
};

using ColorMap = std::vector<std::array<double, 3>>;

// Both throw std::runtime_error "EGradiant not available" for a value
// outside the enumeration.
std::string toString(EGradiant gradiant);
ColorMap getGradiant(EGradiant gradiant);

ColorMap getRainbow();
ColorMap getMonochromeBlue();
ColorMap getYellowRed();
ColorMap getBird();
ColorMap getCividis();
ColorMap getTemperatureMap();

}  // namespace CommonKit::gradiant
