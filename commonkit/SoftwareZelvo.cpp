#include "commonkit/SoftwareZelvo.h"

#include <array>

namespace {

struct SoftwareRow {
    const char* name;
    SoftwareUpdateEntry update;
};

const std::array<SoftwareRow, 15>& softwareTable() {
    static const std::array<SoftwareRow, 15> table = {{
        {"Dornel II", {"SetupDornelII.exe", "dornelII"}},
        {"Dornel III", {"SetupDornelIII.exe", "dornelIII"}},
        {"Ombrel", {"SetupOmbrel.exe", "plenarViewer"}},
        {"Ombrel II", {"SetupOmbrel2.exe", "ombrelII"}},
        {"Plenar Designer", {"SetupPlenarDesigner.exe", "plenardesigner"}},
        {"Plenar Network", {"SetupPlenarNetwork.exe", "plenarnetwork"}},
        {"Brevan", {"SetupBrevan.exe", "brevan"}},
        {"Zelvo Updater", {"SetupZelvoUpdater.exe", "zelvoupdater"}},
        {"Setup Dialogs", {}},
        {"Duvid", {}},
        {"Kippel Quosh", {}},
        {"Dockable journal", {}},
        {"Pelmark", {}},
        {"Fralt", {}},
        {"Dornel launcher", {}},
    }};
    return table;
}

const SoftwareRow* findRow(SoftwareZelvo software) {
    const auto index = static_cast<int>(software);
    if (index < 0 || index >= static_cast<int>(softwareTable().size())) {
        return nullptr;
    }
    return &softwareTable()[static_cast<std::size_t>(index)];
}

}  // namespace

std::string toString(SoftwareZelvo software) {
    const SoftwareRow* row = findRow(software);
    return row == nullptr ? std::string() : row->name;
}

const SoftwareUpdateEntry* getUpdateEntry(SoftwareZelvo software) {
    const SoftwareRow* row = findRow(software);
    return row == nullptr || row->update.installerFileName.empty() ? nullptr : &row->update;
}
