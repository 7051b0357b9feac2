#include "platform/h5/File.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

namespace h5 {

File File::open(const std::filesystem::path& path, Access access) {
    const unsigned flags = access == Access::ReadOnly ? H5F_ACC_RDONLY : H5F_ACC_RDWR;
    return File(checked<FileException>(onName("cannot open the file", path.string()),
                                       [&] { return H5Fopen(path.c_str(), flags, H5P_DEFAULT); }));
}

File File::create(const std::filesystem::path& path, const FileCreationProperties& properties) {
    return File(checked<FileException>(onName("cannot create the file", path.string()), [&] {
        return H5Fcreate(path.c_str(), H5F_ACC_EXCL, properties.id(), H5P_DEFAULT);
    }));
}

File File::openOrCreate(const std::filesystem::path& path,
                        const FileCreationProperties& properties) {
    const auto lock = lockLibrary();
    const hid_t opened = H5Fopen(path.c_str(), H5F_ACC_RDWR, H5P_DEFAULT);
    if (opened >= 0)
        return File(opened);
    const std::string openFailure = failureText(onName("cannot open the file", path.string()));
    const hid_t created = H5Fcreate(path.c_str(), H5F_ACC_EXCL, properties.id(), H5P_DEFAULT);
    if (created < 0)
        throw FileException(openFailure + "; " + failureText("nor create it"));
    return File(created);
}

std::string File::name() const {
    const auto nameInto = [this](char* buffer, std::size_t size) {
        return checked<FileException>("cannot read the name of the file",
                                      [&] { return H5Fget_name(id(), buffer, size); });
    };
    const auto length = static_cast<std::size_t>(nameInto(nullptr, 0));
    std::string name(length + 1, '\0');
    nameInto(name.data(), name.size());
    name.resize(length);
    return name;
}

void File::flush() {
    checked<FileException>("cannot flush the file",
                           [&] { return H5Fflush(id(), H5F_SCOPE_GLOBAL); });
}

FileCreationProperties File::creationProperties() const {
    return FileCreationProperties(
        checked<FileException>("cannot read the creation properties of a file",
                               [&] { return H5Fget_create_plist(id()); }));
}

} // namespace h5
