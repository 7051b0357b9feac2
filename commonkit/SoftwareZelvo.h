#pragma once

#include <string>

// The maker's programs. The first eight have installers that the update
// check knows.
enum class SoftwareZelvo : int {
    DornelII = 0,
    DornelIII = 1,
    Ombrel = 2,
    Ombrel2 = 3,
    PlenarDesigner = 4,
    PlenarNetwork = 5,
    Brevan = 6,
    ZelvoUpdater = 7,
    SetupDialogs = 8,
    Duvid = 9,
    KippelQuosh = 10,
    DockableJournal = 11,
    Pelmark = 12,
    Fralt = 13,
    DornelLauncher = 14,
};

// The display name; empty for a value outside the table.
std::string toString(SoftwareZelvo software);

// What the update check needs of a program with an installer.
struct SoftwareUpdateEntry {
    std::string installerFileName;  // "SetupOmbrel2.exe"
    std::string versionListMember;  // "ombrelII"
};

// The update data of the program; null for programs without installer.
const SoftwareUpdateEntry* getUpdateEntry(SoftwareZelvo software);
