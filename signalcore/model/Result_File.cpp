#include "signalcore/model/Result_File.h"

#include "signalcore/model/FileTypeRegistry.h"

namespace {

FileTypeRegistry<Result_File::Creator>& registry() {
    static FileTypeRegistry<Result_File::Creator> instance;
    return instance;
}

} // namespace

Result_File::Result_File(const std::string& path) : m_file_name(path) {}

const std::string& Result_File::getFileName() {
    return m_file_name;
}

std::uint64_t Result_File::registerResultReader(const std::string& typeName,
                                                const std::vector<std::string>& extensions,
                                                Creator create) {
    return registry().add(typeName, extensions, create);
}

Result_File* Result_File::buildResultReader(const std::string& path, ProgressCallback& callback) {
    const Creator create = registry().find(path);
    return create ? create(path, callback) : nullptr;
}

Result_File* Result_File::buildResultReader(const std::string& path) {
    DummyProgressCallback callback;
    return buildResultReader(path, callback);
}

std::map<std::string, std::string> Result_File::getExtensionTypeNameList() {
    return registry().extensionTypeNames();
}
