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

#include "testsupport/demo/DemoSurvey.h"
#include "testsupport/recordings/StandardSurvey.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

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
    const recordings::StandardSurvey survey(recordings::demoSurveyPlan());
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
