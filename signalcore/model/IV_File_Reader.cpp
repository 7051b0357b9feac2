#include "signalcore/model/IV_File_Reader.h"

#include "signalcore/model/Device.h"
#include "signalcore/model/FileTypeRegistry.h"

namespace {

// Filled while the reader libraries load, read-only afterwards.
FileTypeRegistry<IV_File_Reader::Creator>& registry() {
    static FileTypeRegistry<IV_File_Reader::Creator> instance;
    return instance;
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
    return registry().add(typeName, extensions, create);
}

IV_File_Reader* IV_File_Reader::buildFileReader(const std::string& path, ProgressCallback& callback) {
    const Creator create = registry().find(path);
    return create == nullptr ? nullptr : create(path, callback);
}

IV_File_Reader* IV_File_Reader::buildFileReader(const std::string& path) {
    DummyProgressCallback callback;
    return buildFileReader(path, callback);
}

std::map<std::string, std::string> IV_File_Reader::getExtensionTypeNameList() {
    return registry().extensionTypeNames();
}
