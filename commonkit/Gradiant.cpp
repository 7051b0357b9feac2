/*
 * Turns an EGradiant value into its display name or its list of colour stops. getGradiant only
 * picks the builder; each builder writes its stops as floats and passes them through fromFloats,
 * which yields the double-valued ColorMap. Every call builds a new vector, so a caller may change
 * its result without affecting others.
 */
#include "commonkit/Gradiant.h"

#include <initializer_list>
#include <stdexcept>

namespace CommonKit::gradiant {
namespace {

// The stops are single-precision constants.
ColorMap fromFloats(std::initializer_list<std::array<float, 3>> stops) {
    ColorMap map;
    for (const auto& stop : stops) {
        // Widening keeps the float's value: 0.1254F stays the nearest float and does not become
        // the double 0.1254.
        map.push_back({stop[0], stop[1], stop[2]});
    }
    return map;
}

// Scales a channel of 0 to 255 to 0 to 1; byte(51) gives 0.2.
constexpr float byte(int value) {
    return static_cast<float>(value) / 255.0F;
}

// Being noreturn, it may stand at the end of a function that has to return a value.
[[noreturn]] void notAvailable() {
    throw std::runtime_error("EGradiant not available");
}

}  // namespace

std::string toString(EGradiant gradiant) {
    // The cases return directly, so only a number cast to EGradiant from outside the enumeration
    // gets past the switch. A new enumerator needs a case here and in getGradiant, or it ends in
    // the exception.
    switch (gradiant) {
    case EGradiant::Rainbow:
        return "Rainbow";
    case EGradiant::MonochromeBlue:
        return "Monochrome blue";
    case EGradiant::YellowRed:
        return "Yellow to red";
    case EGradiant::Bird:
        return "Bird";
    case EGradiant::Cividis:
        return "Cividis";
    case EGradiant::TemperatureMap:
        return "Temperature map";
    }
    notAvailable();
}

ColorMap getGradiant(EGradiant gradiant) {
    switch (gradiant) {
    case EGradiant::Rainbow:
        return getRainbow();
    case EGradiant::MonochromeBlue:
        return getMonochromeBlue();
    case EGradiant::YellowRed:
        return getYellowRed();
    case EGradiant::Bird:
        return getBird();
    case EGradiant::Cividis:
        return getCividis();
    case EGradiant::TemperatureMap:
        return getTemperatureMap();
    }
    notAvailable();
}

ColorMap getRainbow() {
    // Blue, cyan, green, yellow, red: one channel changes from each stop to the next.
    return fromFloats({{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
}

ColorMap getMonochromeBlue() {
    // Runs from a pale to a dark blue.
    return fromFloats({{byte(186), byte(250), byte(255)},
                       {byte(0), byte(237), byte(255)},
                       {byte(0), byte(135), byte(255)},
                       {byte(0), byte(58), byte(109)}});
}

ColorMap getYellowRed() {
    // Pale yellow, yellow, red, then a dark red whose red channel is 80 / 255, about 0.31.
    return fromFloats({{byte(255), byte(255), byte(155)}, {1, 1, 0}, {1, 0, 0}, {byte(80), 0, 0}});
}

ColorMap getBird() {
    return fromFloats({{0.2082F, 0.1664F, 0.5293F},
                       {0.0592F, 0.3599F, 0.8684F},
                       {0.078F, 0.5041F, 0.8385F},
                       {0.0232F, 0.6419F, 0.7914F},
                       {0.1802F, 0.7178F, 0.6425F},
                       {0.5301F, 0.7492F, 0.4662F},
                       {0.8186F, 0.7328F, 0.3499F},
                       {0.9956F, 0.9956F, 0.1968F},
                       {0.9764F, 0.9832F, 0.0539F}});
}

ColorMap getCividis() {
    // Nine stops from dark blue through grey to yellow.
    return fromFloats({{0, 0.1254F, 0.3019F},
                       {0.0196F, 0.2117F, 0.4313F},
                       {0.2549F, 0.3019F, 0.4196F},
                       {0.3803F, 0.3921F, 0.4352F},
                       {0.4862F, 0.4823F, 0.4705F},
                       {0.6117F, 0.5803F, 0.4666F},
                       {0.7411F, 0.6862F, 0.4352F},
                       {0.8784F, 0.796F, 0.3686F},
                       {1, 0.9176F, 0.2745F}});
}

ColorMap getTemperatureMap() {
    // Nine stops from blue over pale tones to dark red.
    return fromFloats({{0.1333F, 0.1882F, 0.9176F},
                       {0.2745F, 0.3568F, 0.8313F},
                       {0.5058F, 0.5764F, 0.847F},
                       {0.7333F, 0.7607F, 0.8784F},
                       {0.8823F, 0.8862F, 0.8078F},
                       {0.8862F, 0.898F, 0.4313F},
                       {0.847F, 0.7686F, 0.2078F},
                       {0.7568F, 0.4313F, 0.1568F},
                       {0.7019F, 0.047F, 0.1137F}});
}

}  // namespace CommonKit::gradiant
