/*
 * Ties a process record and an options record to a file named after the setup, and searches the
 * folder of such files. A setup built by name starts from fixed values and tries its own file,
 * then "default", then the built-in values. Loading and saving both set m_name first and
 * configFile() makes the path from it, so the name check must stand between the two. The searches
 * build a setup from a listed name and compare records, which means reading files at every call.
 */
#include "setupdialogs/configuration/ProcessingSetup.h"

#include "journal/Journal.h"
#include "setupdialogs/configuration/ConfigFileCodec.h"
#include "setupdialogs/configuration/ConfigFolder.h"
#include "setupdialogs/configuration/ConfigName.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace {

// autoSaveCustomConfig has this one name to write to, so a new unmatched setup replaces the one
// saved there before.
const char* const s_name_custom_config = "custom";

// The values of a setup built by name before anything is loaded.
ProcessOM constructionProcess() {
    return ProcessOM(InjectionPeriodData::IPWindowing::Arithmetic, TypeOfProcess::Resynchronization,
                     false, false, "", "", {}, StatisticFunctionType::Average, false);
}

// A file holds only part of the options, so A and B from I, manual time and the default global
// grid keep these values after a load. The first takes part in equality: it must be the same here
// and in builtInOptions, or a loaded "default" would no longer equal the built-in one.
Options constructionOptions() {
    return Options(true, false, ProjectProcessorOptions::Overwrite,
                   PolarizationComputeType::ExpoFit, false, true);
}

// The built-in configurations differ in their drift extractor, statistic
// and polarisation computation.
ProcessOM builtInProcess(const std::string& psFilter, StatisticFunctionType average) {
    return ProcessOM(InjectionPeriodData::IPWindowing::Arithmetic, TypeOfProcess::Resynchronization,
                     false, false, "BTFrontDetector", psFilter, {}, average, false);
}

Options builtInOptions(PolarizationComputeType polarization) {
    return Options(true, false, ProjectProcessorOptions::Overwrite, polarization, false, true);
}

// An existing folder is no error; a folder that cannot be created throws, and the exception leaves
// the constructors.
void createConfigFolder() {
    std::filesystem::create_directories(configFolderPath());
}

} // namespace

// The records need their values before loadConfig runs, since a failed load leaves them as they
// are.
ProcessingSetup::ProcessingSetup(std::string name)
    : m_process(constructionProcess()), m_options(constructionOptions()), m_name(name) {
    createConfigFolder();
    if (loadConfig(name)) {
        return;
    }
    Journal::error() << "ProcessingSetup::ProcessingSetup"
                     << " : cannot load config : " << name << std::endl;
    // A "default" already stored may hold edited values, so it is not overwritten.
    if (!isConfigExist(getNameDefaultConfig())) {
        createDefaultConfig();
    }
    if (!loadConfig(getNameDefaultConfig())) {
        *this = getDefaultConfig();
    }
}

ProcessingSetup::ProcessingSetup(const ProcessOM& process, const Options& options)
    : m_process(process), m_options(options) {
    createConfigFolder();
}

std::filesystem::path ProcessingSetup::getPathFolderConfig() {
    return configFolderPath();
}

bool ProcessingSetup::isValidConfigName(const std::string& name) {
    return ::isValidConfigName(name);
}

bool ProcessingSetup::loadConfig(std::string name) {
    m_name = std::move(name);
    // Must come before configFile(): joining a folder with an absolute path drops the folder, and
    // ".." would lead out of it.
    if (!isValidConfigName(m_name)) {
        return false;
    }
    const std::filesystem::path file = configFile();
    if (!std::filesystem::exists(file)) {
        return false;
    }
    // Opening anything else (a folder, a pipe) could block or read nonsense.
    std::error_code error;
    // With the error code, a failing query gives false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    return in.is_open() && readConfigFile(in, m_process, m_options);
}

void ProcessingSetup::saveConfig(std::string name) {
    m_name = std::move(name);
    if (!isValidConfigName(m_name)) {
        Journal::error() << "ProcessingSetup::saveConfig : invalid config name : " << m_name
                         << std::endl;
        return;
    }
    std::ofstream out(configFile(), std::ios::binary | std::ios::trunc);
    if (out.is_open()) {
        writeConfigFile(out, m_version, m_process, m_options);
    }
}

void ProcessingSetup::createDefaultConfig() {
    getDefaultConfig().saveConfig(getNameDefaultConfig());
}

void ProcessingSetup::createDefaultDeviceConfig() {
    getDefaultDeviceConfig().saveConfig(getNameDefaultDeviceConfig());
}

void ProcessingSetup::createAllDefaultConfig() {
    createDefaultConfig();
    createDefaultDeviceConfig();
}

// The order is that of the directory iterator, which the standard leaves unspecified, so with
// several equal configurations the "first" one can vary between systems.
std::vector<std::string> ProcessingSetup::getListConfig() {
    std::vector<std::string> names;
    const std::filesystem::path folder = getPathFolderConfig();
    if (!std::filesystem::exists(folder)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // The name test keeps out files that loadConfig would refuse, such as one with a backslash
        // in its name where the file system allows that.
        if (entry.is_regular_file() && isValidConfigName(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

bool ProcessingSetup::isConfigExist(std::string name) {
    const std::vector<std::string> names = getListConfig();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool ProcessingSetup::isDefaultConfig(const ProcessingSetup& setup) {
    return setup == getDefaultConfig();
}

bool ProcessingSetup::isDefaultDeviceConfig(const ProcessingSetup& setup) {
    return setup == getDefaultDeviceConfig();
}

// The names are listed once, before any setup is built, so a "default" written by a constructor
// during the loop is not visited.
std::string
ProcessingSetup::firstStoredConfig(const std::function<bool(const ProcessingSetup&)>& accepts) {
    for (const std::string& name : getListConfig()) {
        if (accepts(ProcessingSetup(name))) {
            return name;
        }
    }
    return "";
}

std::string ProcessingSetup::isExistingConfig(const ProcessingSetup& setup) {
    return firstStoredConfig([&](const ProcessingSetup& stored) { return stored == setup; });
}

// The name of this setup changes only when it is saved: m_name then becomes "custom", while a
// match leaves it alone and just returns the name found.
std::string ProcessingSetup::autoSaveCustomConfig() {
    const std::string existing = firstStoredConfig([this](const ProcessingSetup& stored) {
        return stored == *this && stored.m_options.isAntiSpikes() == m_options.isAntiSpikes();
    });
    if (!existing.empty()) {
        return existing;
    }
    saveConfig(s_name_custom_config);
    return s_name_custom_config;
}

// Changes the records in memory; the name stays and no file is written until saveConfig.
void ProcessingSetup::edit(const ProcessOM& process, const Options& options) {
    m_process = process;
    m_options = options;
}

ProcessingSetup ProcessingSetup::getDefaultConfig() {
    return ProcessingSetup(builtInProcess("NewAlternatingFilter", StatisticFunctionType::Median),
                           builtInOptions(PolarizationComputeType::ExpoFit));
}

ProcessingSetup ProcessingSetup::getDefaultDeviceConfig() {
    return ProcessingSetup(builtInProcess("AlternatingFilter", StatisticFunctionType::Average),
                           builtInOptions(PolarizationComputeType::Standard));
}

// Does no check of its own: m_name must have passed isValidConfigName.
std::filesystem::path ProcessingSetup::configFile() const {
    return getPathFolderConfig() / m_name;
}

// Polarisation does not count, yet the two built-in configurations stay distinct because their
// drift extractor and statistic differ.
bool operator==(const ProcessingSetup& left, const ProcessingSetup& right) {
    return left.m_process == right.m_process && left.m_options == right.m_options;
}

bool operator!=(const ProcessingSetup& left, const ProcessingSetup& right) {
    return !(left == right);
}
