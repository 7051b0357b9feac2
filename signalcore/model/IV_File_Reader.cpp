#include "signalcore/model/IV_File_Reader.h"

#include <filesystem>
#include <locale>
#include <stdexcept>
#include <utility>

#include "signalcore/model/Device.h"

const std::uint64_t IV_File_Reader::s_reading_file_page_text_id = ProgressCallback::addTextId();

namespace {

// The reader types in registration order (a type's id is its position) and
// the extension keys that select them. Filled while the reader libraries
// load, read-only afterwards.
struct FileReaderRegistry {
    std::vector<std::pair<std::string, IV_File_Reader::Creator>> creators;
    std::map<std::string, std::uint64_t> extensions;
};

FileReaderRegistry& registry() {
    static FileReaderRegistry instance;
    return instance;
}

// The extension lower-cased character by character with the global locale.
std::string extensionKey(const std::string& extension) {
    const std::locale locale;
    std::string key = extension;
    for (char& c : key)
        c = std::tolower(c, locale);
    return key;
}

}  // namespace

IV_File_Reader::IV_File_Reader(const std::string& path) : m_file_name(path) {}

std::uint64_t IV_File_Reader::getNStarts() const { return getNStart().size(); }

std::uint64_t IV_File_Reader::getNChannels(std::uint64_t start) const { return getNChannel(start).size(); }

double IV_File_Reader::getGridOrientationRaw(std::uint64_t start) const { return getGridOrientation(start); }

double IV_File_Reader::getElectrodeRawX(std::uint64_t start, std::uint64_t channel, ElectrodeName electrode) const {
    return getElectrodeX(start, channel, electrode);
}

double IV_File_Reader::getElectrodeRawY(std::uint64_t start, std::uint64_t channel, ElectrodeName electrode) const {
    return getElectrodeY(start, channel, electrode);
}

double IV_File_Reader::getElectrodeRawZ(std::uint64_t start, std::uint64_t channel, ElectrodeName electrode) const {
    return getElectrodeZ(start, channel, electrode);
}

double IV_File_Reader::getElectrodeRawDepth(std::uint64_t start, std::uint64_t channel,
                                            ElectrodeName electrode) const {
    return getElectrodeDepth(start, channel, electrode);
}

const std::string& IV_File_Reader::getFileName() { return m_file_name; }

std::string IV_File_Reader::getDataName() const {
    return Device::generateName(getUserSerialNumber(), getSerialNumber());
}

std::uint64_t IV_File_Reader::registerFileReader(const std::string& typeName,
                                                 const std::vector<std::string>& extensions, Creator create) {
    FileReaderRegistry& tables = registry();
    for (const std::string& extension : extensions) {
        if (tables.extensions.contains(extensionKey(extension)))
            throw std::invalid_argument("trying to register several times the file reader reading extension: " +
                                        extension);
    }
    for (const auto& [name, creator] : tables.creators) {
        if (name == typeName)
            throw std::invalid_argument("trying to register several times the file reader type name: " +
                                        typeName);
    }
    const std::uint64_t id = tables.creators.size();
    tables.creators.emplace_back(typeName, create);
    for (const std::string& extension : extensions)
        tables.extensions.emplace(extensionKey(extension), id);
    return id;
}

IV_File_Reader* IV_File_Reader::buildFileReader(const std::string& path, ProgressCallback& callback) {
    const std::string extension = std::filesystem::path(path).extension().string();
    const FileReaderRegistry& tables = registry();
    const auto found = tables.extensions.find(extensionKey(extension));
    if (extension.empty() || found == tables.extensions.end())
        return nullptr;
    return tables.creators[found->second].second(path, callback);
}

IV_File_Reader* IV_File_Reader::buildFileReader(const std::string& path) {
    DummyProgressCallback callback;
    return buildFileReader(path, callback);
}

std::map<std::string, std::string> IV_File_Reader::getExtensionTypeNameList() {
    const FileReaderRegistry& tables = registry();
    std::map<std::string, std::string> names;
    for (const auto& [key, id] : tables.extensions)
        names.emplace(key, tables.creators[id].first);
    return names;
}
