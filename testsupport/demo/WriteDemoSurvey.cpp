// write_demo_survey <folder>: writes a small generated survey for a first
// look at Duvid, the recordings of one I unit and two V units of the Tarkel
// kind on one line. The injection is a factor-4 square wave of 8 s from 10 s
// on; every unit samples every 10 ms for about four minutes. The recordings
// are the standard generated survey of the tests with a plan of its own and
// fixed seeds, so every run writes the same bytes; the units fill their
// headers as in the field (battery, temperature, Rs checks, GPS position).
//
// The folder must be new or empty: the program never overwrites nor mixes in
// other files. It prints the path of every file it writes.

#include "testsupport/recordings/StandardSurvey.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// A polarisable earth under a 20 m dipole.
recordings::Earth earth(double resistance, double chargeability) {
    return {.resistance = resistance, .chargeability = chargeability, .tau = 0.5, .exponent = 0.6};
}

// The line lies on a field near Clermont-Ferrand, in the middle of UTM zone
// 31, so that all of it falls in one zone.
constexpr double s_site_latitude = 45.7772;
constexpr double s_site_longitude = 3.0870;
constexpr double s_site_altitude = 358.0;

// 2024-03-12 09:30:00 UTC; the units keep UTC (gmt offset 0), so the names
// carry the same time. V unit 1 records three dipoles near A, V unit 2 two
// dipoles further on and starts 3 s after the others.
recordings::SurveyPlan demoPlan() {
    recordings::SurveyPlan plan;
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

// Refuses the folder before anything is generated; it is made only when
// the recordings are ready.
void checkFolderIsFree(const fs::path& folder) {
    if (fs::exists(folder) && !fs::is_directory(folder))
        throw std::runtime_error(folder.string() + " is not a folder");
    if (fs::exists(folder) && !fs::is_empty(folder))
        throw std::runtime_error("the folder " + folder.string() +
                                 " is not empty: give a new or an empty folder");
}

void writeSurvey(const fs::path& folder) {
    checkFolderIsFree(folder);
    const recordings::StandardSurvey survey(demoPlan());
    fs::create_directories(folder);
    for (const fs::path& path : survey.writeTarkelFiles(folder))
        std::cout << path.string() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_demo_survey <folder>\n";
        return 2;
    }
    try {
        writeSurvey(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "write_demo_survey: " << error.what() << '\n';
        return 1;
    }
}
