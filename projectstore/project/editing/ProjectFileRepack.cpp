#include "commonkit/FileUtilities.h"
#include "commonkit/ProgressCallback.h"
#include "journal/Journal.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"
#include "projectstore/project/file/MaintenanceCheckpoint.h"
#include "projectstore/project/file/ProjectFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Free space up to a tenth of the file is not worth a new file.
constexpr std::uint64_t s_free_space_share = 10;

// Whether more than a tenth of the file is free space: the bytes that none
// of its objects takes, since the file keeps no record of its free space
// across closes (ProjectFileLayout.h). The count stops once the objects
// take the rest of the file; the time series, most of a project's bytes,
// are the last of its members by name, and are counted first.
bool worthRepacking(const h5::File& file) {
    const std::uint64_t size = file.size();
    const std::uint64_t taken = size - size / s_free_space_share;
    return file.bytesInUse(taken) < taken;
}

// The names that a repack gives its copies: "<project>_repack" and a number.
bool isRepackName(const std::string& name, const std::string& project) {
    const std::string prefix = project + "_repack";
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Removes the copies that repacks cut short (a killed process) left beside
// the project at `path`: the regular files of the repack's names that no
// process holds locked. The caller holds the project's exclusive lock, so
// that no repack of this project runs meanwhile; a name that cannot be
// locked or removed stays.
void removeRepackLeftovers(const std::string& path) {
    const std::filesystem::path project(path);
    const std::filesystem::path folder =
        project.has_parent_path() ? project.parent_path() : std::filesystem::path(".");
    const std::string projectName = project.filename().string();
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (isRepackName(entry->path().filename().string(), projectName) &&
            entry->symlink_status(error).type() == std::filesystem::file_type::regular)
            leftovers.push_back(entry->path());
    for (const std::filesystem::path& leftover : leftovers) {
        try {
            const ProjectLock held = ProjectLock::lock(leftover, ProjectLock::Mode::Exclusive);
            if (std::filesystem::remove(leftover, error))
                Journal::info() << "removed " << leftover.string() << ", left by a repack cut short"
                                << std::endl;
        } catch (const std::exception& failure) {
            Journal::warning() << "kept " << leftover.string() << ": " << failure.what()
                               << std::endl;
        }
    }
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
    repackFile(callback, [] {});
}

bool ProjectFile::repackFile(ProgressCallback& callback,
                             const std::function<void()>& beforeRepacking) {
    if (m_read_only)
        throw ProjectReadOnlyError();
    const std::string path = m_file.name();
    removeRepackLeftovers(path);
    if (!worthRepacking(m_file))
        return false;
    beforeRepacking();
    writeToDisk(callback);
    reachMaintenanceCheckpoint("repack flushed");
    // Both locks are held through the replacement: the project's, and the
    // copy's, taken when it was made, which is the project's lock once the
    // copy has its name.
    const ProjectLock projectLock = m_lock;
    ProjectLock copyLock;
    const std::string repacked = writeRepackedCopy(callback, copyLock);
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
        std::error_code ignored;
        std::filesystem::remove(repacked, ignored);
        throw std::filesystem::filesystem_error("rename", repacked, path, error);
    }
    reachMaintenanceCheckpoint("repack renamed");
    // The rename is done; syncing the folder makes it last through a crash.
    CommonKit::syncFolderToDisk(std::filesystem::path(path).parent_path());
    *this = ProjectFile(path, false);
    return true;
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
std::string ProjectFile::writeRepackedCopy(ProgressCallback& callback, ProjectLock& lock) {
    const std::string repacked = freeRepackName(m_file.name());
    try {
        ProjectFile copy(repacked, false);
        lock = copy.m_lock;
        copyInto(copy, callback);
        copy.writeToDisk(callback);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(repacked, ignored);
        lock = ProjectLock();
        throw;
    }
    if (!CommonKit::syncFileToDisk(repacked)) {
        std::error_code ignored;
        std::filesystem::remove(repacked, ignored);
        lock = ProjectLock();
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
