#include "commonkit/FileUtilities.h"
#include "commonkit/ProgressCallback.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"
#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/file/ProjectFile.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Free space up to a tenth of the file is not worth a new file.
constexpr std::uint64_t s_free_space_share = 10;

// Whether more than a tenth of the file is free space; always so when the
// file does not keep track of its free space.
bool worthRepacking(const h5::File& file) {
    if (!file.creationProperties().fileSpaceStrategy().persist)
        return true;
    hsize_t size = 0;
    h5::checked<h5::FileException>("cannot read the size of the file",
                                   [&] { return H5Fget_filesize(file.id(), &size); });
    const hssize_t freeSpace = h5::checked<h5::FileException>(
        "cannot read the free space of the file", [&] { return H5Fget_freespace(file.id()); });
    return static_cast<std::uint64_t>(freeSpace) > size / s_free_space_share;
}

// The first of "<path>_repack0", "<path>_repack1", ... that names nothing,
// not even a dangling link; std::filesystem::filesystem_error when a name
// cannot be tested.
std::string freeRepackName(const std::string& path) {
    for (std::uint64_t number = 0;; ++number) {
        const std::string candidate = path + "_repack" + std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate)))
            return candidate;
    }
}

// The name of the file of an open object; empty when it cannot be read.
std::string fileNameOf(hid_t object) {
    const ssize_t length = H5Fget_name(object, nullptr, 0);
    std::vector<char> name(static_cast<std::size_t>(std::max<ssize_t>(length, 0)) + 1, '\0');
    if (length < 0 || H5Fget_name(object, name.data(), name.size()) < 0)
        return {};
    return name.data();
}

// Whether anything of the file at `name` (under whatever path it was
// opened) is still open in this process: a file, group, dataset, named type
// or attribute.
bool stillOpen(const std::string& name) {
    const auto lock = h5::lockLibrary();
    const ssize_t count = h5::checked<h5::FileException>(
        "cannot count the open objects", [] { return H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_ALL); });
    std::vector<hid_t> objects(static_cast<std::size_t>(count));
    const ssize_t listed = h5::checked<h5::FileException>("cannot list the open objects", [&] {
        return H5Fget_obj_ids(H5F_OBJ_ALL, H5F_OBJ_ALL, objects.size(), objects.data());
    });
    objects.resize(static_cast<std::size_t>(listed));
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::weakly_canonical(name, ignored);
    for (const hid_t object : objects)
        if (std::filesystem::weakly_canonical(fileNameOf(object), ignored) == file)
            return true;
    return false;
}

} // namespace

void ProjectFile::repackFile(ProgressCallback& callback) {
    if (!worthRepacking(m_file))
        return;
    writeToDisk(callback);
    reachMaintenanceCheckpoint("repack flushed");
    const std::string path = m_file.name();
    const std::string repacked = writeRepackedCopy(callback);
    try {
        closeForReplacement(path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(repacked, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(repacked, path, error);
    if (error) {
        *this = ProjectFile(path, false);
        throw std::filesystem::filesystem_error("rename", repacked, path, error);
    }
    reachMaintenanceCheckpoint("repack renamed");
    // The rename is done; syncing the folder makes it last through a crash.
    CommonKit::syncFolderToDisk(std::filesystem::path(path).parent_path());
    *this = ProjectFile(path, false);
}

void ProjectFile::repackFile() {
    DummyProgressCallback callback;
    repackFile(callback);
}

void ProjectFile::repackFileForMatlab(const std::string& path, ProgressCallback& callback) {
    const std::unique_ptr<ProjectFile> file = create_old_format(path);
    copyInto(*file, callback);
    file->writeToDisk(callback);
}

void ProjectFile::repackFileForMatlab(const std::string& path) {
    DummyProgressCallback callback;
    repackFileForMatlab(path, callback);
}

std::unique_ptr<ProjectFile> ProjectFile::create_old_format(const std::string& path) {
    std::unique_ptr<ProjectFile> file(new ProjectFile());
    file->m_file = h5::File::create(path, h5::FileCreationProperties());
    // The copy for numerical tools keeps HDF5's defaults, also on the group
    // of the vector data.
    file->createProject(h5::GroupCreationProperties());
    return file;
}

void ProjectFile::copyInto(ProjectFile& target, ProgressCallback& callback) const {
    target.copy(*this, listChannels(true), listResults(), callback);
}

// The copy is on the disk (synced) before the file it is to replace is
// closed; a copy cut short goes again.
std::string ProjectFile::writeRepackedCopy(ProgressCallback& callback) {
    const std::string repacked = freeRepackName(m_file.name());
    try {
        ProjectFile copy(repacked, false);
        copyInto(copy, callback);
        copy.writeToDisk(callback);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(repacked, ignored);
        throw;
    }
    if (!CommonKit::syncFileToDisk(repacked)) {
        std::error_code ignored;
        std::filesystem::remove(repacked, ignored);
        throw std::runtime_error("cannot write file " + repacked + " to disk");
    }
    reachMaintenanceCheckpoint("repack written");
    return repacked;
}

// The file is flushed while the object still holds it, so that a failed
// flush leaves the object as it was. A handle held elsewhere would keep the
// old file open and take later writes into a file no longer at its path.
void ProjectFile::closeForReplacement(const std::string& path) {
    m_file.flush();
    *this = ProjectFile();
    if (stillOpen(path)) {
        *this = ProjectFile(path, false);
        throw std::runtime_error("cannot repack " + path + ": objects of it are still in use");
    }
    reachMaintenanceCheckpoint("repack closed");
}
