#pragma once

#include "setupdialogs/configuration/Options.h"
#include "setupdialogs/configuration/ProcessOM.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A processing configuration with a name: one process record and one options
// record. Each named configuration is one file, named after it, in the
// configuration folder; "default" and "default_device" are built in.
class ProcessingSetup {
public:
    // The version written at the head of every configuration file.
    static constexpr std::uint32_t VERSION = 1;

    // Creates the configuration folder, then loads the named configuration.
    // When that fails, logs it, stores the built-in "default" unless a
    // "default" is stored already, and loads "default"; when that fails too,
    // takes the built-in "default" values with an empty name.
    explicit ProcessingSetup(std::string name);
    // An unnamed setup; creates the configuration folder.
    ProcessingSetup(const ProcessOM& process, const Options& options);

    // The folder of the configuration files, computed at each call.
    static std::filesystem::path getPathFolderConfig();
    // Whether a name can name a configuration file (see isValidConfigName).
    static bool isValidConfigName(const std::string& name);

    // Takes the name, then reads its file. False when the name is not valid,
    // when there is no regular file of that name, or when the file cannot be
    // opened or read whole; the records are then left as they were.
    bool loadConfig(std::string name);
    // Takes the name and writes the file (created or truncated). A name that
    // is not valid is logged and nothing is written.
    void saveConfig(std::string name);

    static std::string getNameDefaultConfig() { return "default"; }
    static std::string getNameDefaultDeviceConfig() { return "default_device"; }
    // Store the built-in configurations under their names, overwriting.
    static void createDefaultConfig();
    static void createDefaultDeviceConfig();
    static void createAllDefaultConfig();

    // The names of the regular files directly inside the configuration
    // folder that are valid names, in listing order; empty without folder.
    static std::vector<std::string> getListConfig();
    // Whether the name is listed, compared byte for byte.
    static bool isConfigExist(std::string name);
    static bool isDefaultConfig(const ProcessingSetup& setup);
    static bool isDefaultDeviceConfig(const ProcessingSetup& setup);
    // The first stored configuration, in listing order, equal to the setup;
    // empty when none is. Each one is built by name.
    static std::string isExistingConfig(const ProcessingSetup& setup);

    // The name of the first stored configuration, in listing order, that
    // equals this setup and keeps its anti-spikes (stored in the file, but
    // left out of the comparison of the options), or else saves this setup
    // as "custom" and returns "custom".
    std::string autoSaveCustomConfig();

    void edit(const ProcessOM& process, const Options& options);

    ProcessOM getProcess() const { return m_process; }
    Options getOptions() const { return m_options; }
    std::string getName() const { return m_name; }

    void setIpWindowing(InjectionPeriodData::IPWindowing value) { m_process.setIpWindowing(value); }
    void setTypeOfProcess(TypeOfProcess value) { m_process.setTypeOfProcess(value); }
    void setFilters(const ProcessOM::FilterList& filters) { m_process.setFilters(filters); }
    void setListDataFilterName(const ProcessOM::FilterList& filters) { setFilters(filters); }
    void clearFilters() { m_process.clearFilters(); }
    void setAbsRho(bool value) { m_process.setAbsRho(value); }
    void setReversePolarity(bool value) { m_process.setReversePolarity(value); }
    void setFrontDetector(std::string name) { m_process.setFrontDetector(name); }
    void setSpExtractor(std::string name) { m_process.setPSFilter(name); }
    void setUserWindowPP(const ProcessOM::UserWindows& windows) {
        m_process.setUserWindowsPP(windows);
    }
    void setAverage(StatisticFunctionType value) { m_process.setAverage(value); }
    void setFitColeCole(bool value) { m_process.setFitColeCole(value); }
    void setApplyCaCbFromI(bool value) { m_options.setApplyCaCbFromI(value); }
    void setManualTime(bool value) { m_options.setManualTime(value); }
    void setInjectionPeriodData(std::shared_ptr<InjectionPeriodData> data) {
        m_options.setInjectionPeriodData(std::move(data));
    }
    void setSkippedData(ProjectProcessorOptions::Existing value) {
        m_options.setSkippedData(value);
    }
    void setPolarizationComputeType(PolarizationComputeType value) {
        m_options.setPolarizationComputeType(value);
    }
    void setInjectionType(InjectionType value) { m_options.setInjectionType(value); }
    void setAntiSpike(bool value) { m_options.setAntiSpikes(value); }
    void setDefaultGlobalGridCheckbox(bool value) { m_options.setDefaultGlobalGridCheckbox(value); }

    friend bool operator==(const ProcessingSetup& left, const ProcessingSetup& right);

private:
    static ProcessingSetup getDefaultConfig();
    static ProcessingSetup getDefaultDeviceConfig();

    std::filesystem::path configFile() const;
    // The first stored configuration, in listing order, that the predicate
    // accepts; empty when none does. Each one is built by name.
    static std::string
    firstStoredConfig(const std::function<bool(const ProcessingSetup&)>& accepts);

    std::uint32_t m_version = VERSION;
    ProcessOM m_process;
    Options m_options;
    std::string m_name;
};

// The process and options records compared; names and versions are not.
bool operator==(const ProcessingSetup& left, const ProcessingSetup& right);
bool operator!=(const ProcessingSetup& left, const ProcessingSetup& right);
