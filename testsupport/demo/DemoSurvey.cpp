#include "testsupport/demo/DemoSurvey.h"

namespace recordings {

namespace {

// A polarisable earth under a 20 m dipole.
Earth earth(double resistance, double chargeability) {
    return {.resistance = resistance, .chargeability = chargeability, .tau = 0.5, .exponent = 0.6};
}

// The line lies on a field near Clermont-Ferrand, in the middle of UTM zone
// 31, so that all of it falls in one zone.
constexpr double s_site_latitude = 45.7772;
constexpr double s_site_longitude = 3.0870;
constexpr double s_site_altitude = 358.0;

} // namespace

SurveyPlan demoSurveyPlan() {
    SurveyPlan plan;
    plan.origin = HighPrecisionTime(1'710'235'800, 0);
    plan.periods = 26;
    plan.samples = 24'000;
    plan.siteLatitude = s_site_latitude;
    plan.siteLongitude = s_site_longitude;
    plan.siteAltitude = s_site_altitude;
    plan.currentUserSerial = 1;
    plan.currentSerial = 1203;
    plan.voltageUnits = {
        {.earths = {earth(2.4, 0.04), earth(1.3, 0.06), earth(0.8, 0.05)},
         .firstM = 0.0,
         .dipoleLength = 20.0,
         .userSerial = 1,
         .serial = 1517},
        {.earths = {earth(0.3, 0.08), earth(0.25, 0.07)},
         .firstM = 200.0,
         .dipoleLength = 20.0,
         .startDelay = 3,
         .userSerial = 2,
         .serial = 1518},
    };
    return plan;
}

} // namespace recordings
