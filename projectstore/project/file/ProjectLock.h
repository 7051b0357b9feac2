#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

// The project is open in another process: another program, or another
// instance of this one. Its text is "project in use by another program".
class ProjectInUseError : public std::runtime_error {
public:
    ProjectInUseError();
};

// The project cannot be opened for writing (its permissions, a read-only
// file system); it may still open read-only. Its text is "project is
// read-only".
class ProjectReadOnlyError : public std::runtime_error {
public:
    ProjectReadOnlyError();
};

// A lock on a project file, of the kind that HDF5 takes on the files it
// opens (flock: shared to read, exclusive to write), held from the moment it
// is taken to the destruction of its last copy. Another process, whether it
// runs the project code or any HDF5 program with the library's locking on,
// cannot then open the file in a way that the lock excludes. Within one
// process a file locked already is shared, as HDF5 shares a file opened
// twice: the same lock, made exclusive when asked (Linux; the lock's file
// descriptor is not inherited by programs that the process starts).
//
// A lock belongs to the file, not to its name: when a copy replaces the
// file by a rename, the lock on the copy taken before the rename is the
// project's lock after it.
class ProjectLock {
public:
    enum class Mode { Shared, Exclusive };

    // No lock.
    ProjectLock() = default;
    ProjectLock(const ProjectLock& other);
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock other) noexcept;
    ~ProjectLock();

    // Locks the file at `path`. Exclusive needs the file open for writing:
    // ProjectReadOnlyError when it cannot be. ProjectInUseError when
    // another process holds a lock that excludes it, or when this process
    // holds it shared and another process shares it too; std::runtime_error
    // when the file cannot be opened ("no such file") or locked.
    static ProjectLock lock(const std::filesystem::path& path, Mode mode);
    // Makes an empty file at `path` and locks it exclusively; nothing when
    // a file of that name is there already. std::runtime_error when it
    // cannot be made.
    static std::optional<ProjectLock> create(const std::filesystem::path& path);

    bool held() const { return m_file != nullptr; }
    // Whether no other holder in this process shares the lock.
    bool sole() const;

private:
    struct LockedFile;
    explicit ProjectLock(LockedFile* file) : m_file(file) {}

    // Counted by its holders under the process's lock table.
    LockedFile* m_file = nullptr;
};
