/*
 * Opens, creates and measures HDF5 files. The factories differ in their access flags and property
 * lists, and each hands the new identifier to a File. openOrCreate tries two calls under one lock
 * and reports both failures together. bytesInUse starts from the file-wide tables and lets
 * addObjectBytes add to a shared BytesCount for each object visited, until the limit is reached.
 */
#include "platform/h5/File.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

namespace h5 {
namespace {

// The bytes counted so far, and the count at which the visit stops.
struct BytesCount {
    std::uint64_t bytes;
    std::uint64_t enough;
};

// Adds what one object takes to the count at `data`; the raw data of a
// dataset too, opened by its address rather than by a walk of its path.
// Stops the visit once the count is enough.
herr_t addObjectBytes(hid_t location, const char*, const H5O_info_t* info, void* data) {
    auto& count = *static_cast<BytesCount*>(data);
    // The header total already covers attributes stored inside the header; the index and heap
    // sizes add what lies outside it.
    count.bytes += info->hdr.space.total + info->meta_size.obj.index_size +
                   info->meta_size.obj.heap_size + info->meta_size.attr.index_size +
                   info->meta_size.attr.heap_size;
    if (info->type == H5O_TYPE_DATASET) {
        // The visit passes names relative to its starting object, while the address leads straight
        // to the dataset. The identifier opened here must be closed below, or it would keep the
        // file open.
        const hid_t dataSet = H5Oopen_by_addr(location, info->addr);
        // A negative return ends the visit and makes H5Ovisit2 fail, which checked in bytesInUse
        // turns into FileException.
        if (dataSet < 0)
            return -1;
        // This is the space allocated in the file, not the logical size: compressed chunks count
        // at their stored size, and chunks never written count nothing.
        count.bytes += H5Dget_storage_size(dataSet);
        if (H5Oclose(dataSet) < 0)
            return -1;
    }
    // A positive value stops the visit early, and H5Ovisit2 returns it; checked throws only on
    // negative results, so the early stop counts as success.
    return count.bytes >= count.enough ? 1 : 0;
}

} // namespace

File File::open(const std::filesystem::path& path, Access access) {
    const unsigned flags = access == Access::ReadOnly ? H5F_ACC_RDONLY : H5F_ACC_RDWR;
    return File(checked<FileException>(onName("cannot open the file", path.string()),
                                       [&] { return H5Fopen(path.c_str(), flags, H5P_DEFAULT); }));
}

File File::open(const std::filesystem::path& path, Access access,
                const FileAccessProperties& properties) {
    const unsigned flags = access == Access::ReadOnly ? H5F_ACC_RDONLY : H5F_ACC_RDWR;
    return File(checked<FileException>(onName("cannot open the file", path.string()), [&] {
        return H5Fopen(path.c_str(), flags, properties.id());
    }));
}

File File::createOver(const std::filesystem::path& path, const FileCreationProperties& creation,
                      const FileAccessProperties& access) {
    return File(checked<FileException>(onName("cannot create the file", path.string()), [&] {
        // H5F_ACC_TRUNC empties an existing file, where create uses H5F_ACC_EXCL and fails on one.
        return H5Fcreate(path.c_str(), H5F_ACC_TRUNC, creation.id(), access.id());
    }));
}

File File::create(const std::filesystem::path& path, const FileCreationProperties& properties) {
    return File(checked<FileException>(onName("cannot create the file", path.string()), [&] {
        return H5Fcreate(path.c_str(), H5F_ACC_EXCL, properties.id(), H5P_DEFAULT);
    }));
}

File File::openOrCreate(const std::filesystem::path& path,
                        const FileCreationProperties& properties) {
    return openOrCreate(path, properties, FileAccessProperties());
}

File File::openOrCreate(const std::filesystem::path& path, const FileCreationProperties& creation,
                        const FileAccessProperties& access) {
    // Keeps other threads of this layer out between the failed open, the reading of its errors and
    // the creation.
    const auto lock = lockLibrary();
    // Not wrapped in checked, since a failure here is not final yet.
    const hid_t opened = H5Fopen(path.c_str(), H5F_ACC_RDWR, access.id());
    if (opened >= 0)
        return File(opened);
    // Must be taken before H5Fcreate, which would replace the error stack. It also clears the
    // stack, so the second text holds the creation's errors only.
    const std::string openFailure = failureText(onName("cannot open the file", path.string()));
    // Reached after any failed open, even of a file that exists but is not HDF5 or is not
    // accessible; H5F_ACC_EXCL then refuses to touch it, and both reasons are thrown.
    const hid_t created = H5Fcreate(path.c_str(), H5F_ACC_EXCL, creation.id(), access.id());
    if (created < 0)
        throw FileException(openFailure + "; " + failureText("nor create it"));
    return File(created);
}

std::string File::name() const {
    const auto nameInto = [this](char* buffer, std::size_t size) {
        return checked<FileException>("cannot read the name of the file",
                                      [&] { return H5Fget_name(id(), buffer, size); });
    };
    // With no buffer, H5Fget_name returns the length without the terminator. For "a.h5" that is 4,
    // so the buffer gets 5 bytes, the second call fills them, and the resize to 4 drops the
    // terminator.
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

void File::stopPersistingFreeSpace() {
    // Without persisted free space there are no records to drop, and the file is left as it is.
    if (!creationProperties().fileSpaceStrategy().persist)
        return;
    checked<FileException>("cannot stop persisting the free space of the file",
                           [&] { return H5Fformat_convert(id()); });
}

std::uint64_t File::size() const {
    hsize_t size = 0;
    checked<FileException>("cannot read the size of the file",
                           [&] { return H5Fget_filesize(id(), &size); });
    return size;
}

std::uint64_t File::bytesInUse(std::uint64_t enough) const {
    H5F_info2_t info{};
    checked<FileException>("cannot read the file information",
                           [&] { return H5Fget_info2(id(), &info); });
    // Starts with what belongs to the file as a whole and to no single object, so the visit never
    // meets it.
    BytesCount count{.bytes = info.super.super_size + info.super.super_ext_size +
                              info.sohm.hdr_size + info.sohm.msgs_info.index_size +
                              info.sohm.msgs_info.heap_size,
                     .enough = enough};
    // A small limit may be met before any object is read, which saves the visit.
    if (count.bytes >= enough)
        return count.bytes;
    checked<FileException>("cannot visit the objects of the file", [&] {
        // HDF5 fills only the requested parts of the information, and addObjectBytes reads all
        // three: type and address, header, and metadata sizes. An object with several hard links
        // is visited once, so it is not counted twice. The lock taken by checked also covers the
        // calls the callback makes.
        return H5Ovisit2(id(), H5_INDEX_NAME, H5_ITER_DEC, addObjectBytes, &count,
                         H5O_INFO_BASIC | H5O_INFO_HDR | H5O_INFO_META_SIZE);
    });
    return count.bytes;
}

FileCreationProperties File::creationProperties() const {
    // H5Fget_create_plist returns a new property list, which the result takes over.
    return FileCreationProperties(
        checked<FileException>("cannot read the creation properties of a file",
                               [&] { return H5Fget_create_plist(id()); }));
}

} // namespace h5
