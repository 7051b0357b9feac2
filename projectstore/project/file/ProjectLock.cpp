#include "projectstore/project/file/ProjectLock.h"

#include <cerrno>
#include <compare>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A file by its device and inode: what a lock belongs to.
struct FileKey {
    dev_t device = 0;
    ino_t inode = 0;

    auto operator<=>(const FileKey&) const = default;
};

FileKey keyOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

// A file descriptor closed on destruction unless released.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

// How often a file replaced between its opening and its locking is tried
// again before it counts as in use.
constexpr int s_attempts = 8;

std::string reason(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// flock without blocking, tried again when a signal cuts it short; the errno
// of a failure, 0 on success.
int lockWithoutWaiting(int descriptor, int operation) {
    while (::flock(descriptor, operation | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

[[noreturn]] void throwLockFailure(int error, const std::filesystem::path& path) {
    if (error == EWOULDBLOCK)
        throw ProjectInUseError();
    throw std::runtime_error(reason("cannot lock", path, error));
}

} // namespace

ProjectInUseError::ProjectInUseError() : std::runtime_error("project in use by another program") {}

ProjectReadOnlyError::ProjectReadOnlyError() : std::runtime_error("project is read-only") {}

struct ProjectLock::LockedFile {
    int descriptor = -1;
    Mode mode = Mode::Shared;
    FileKey key;
    std::size_t holders = 1;
};

namespace {

// The locks that this process holds, by file, and the mutex under which
// they are taken, counted and released.
std::mutex& tableMutex() {
    static std::mutex mutex;
    return mutex;
}

template <class LockedFile> std::map<FileKey, LockedFile*>& lockTable() {
    static std::map<FileKey, LockedFile*> table;
    return table;
}

} // namespace

ProjectLock::ProjectLock(const ProjectLock& other) : m_file(other.m_file) {
    if (m_file == nullptr)
        return;
    const std::lock_guard lock(tableMutex());
    ++m_file->holders;
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr)) {}

ProjectLock& ProjectLock::operator=(ProjectLock other) noexcept {
    std::swap(m_file, other.m_file);
    return *this;
}

ProjectLock::~ProjectLock() {
    if (m_file == nullptr)
        return;
    const std::lock_guard lock(tableMutex());
    if (--m_file->holders > 0)
        return;
    lockTable<LockedFile>().erase(m_file->key);
    // Closing the only descriptor of the lock releases it.
    ::close(m_file->descriptor);
    delete m_file;
}

bool ProjectLock::sole() const {
    const std::lock_guard lock(tableMutex());
    return m_file != nullptr && m_file->holders == 1;
}

ProjectLock ProjectLock::lock(const std::filesystem::path& path, Mode mode) {
    const bool exclusive = mode == Mode::Exclusive;
    for (int attempt = 0; attempt < s_attempts; ++attempt) {
        Descriptor opened(::open(path.c_str(), (exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC));
        if (opened.get() < 0) {
            const int error = errno;
            if (exclusive && (error == EACCES || error == EROFS || error == EPERM))
                throw ProjectReadOnlyError();
            if (error == ENOENT)
                throw std::runtime_error("no such file");
            throw std::runtime_error(reason("cannot open", path, error));
        }
        struct stat status {};
        if (::fstat(opened.get(), &status) != 0)
            throw std::runtime_error(reason("cannot read the status of", path, errno));
        const FileKey key = keyOf(status);

        const std::lock_guard lock(tableMutex());
        auto& table = lockTable<LockedFile>();
        if (const auto found = table.find(key); found != table.end()) {
            LockedFile& file = *found->second;
            if (exclusive && file.mode == Mode::Shared) {
                // Linux drops the shared lock before it tries the exclusive
                // one: a failure takes the shared one back when it can.
                if (const int error = lockWithoutWaiting(file.descriptor, LOCK_EX); error != 0) {
                    lockWithoutWaiting(file.descriptor, LOCK_SH);
                    throwLockFailure(error, path);
                }
                file.mode = Mode::Exclusive;
            }
            ++file.holders;
            return ProjectLock(&file);
        }
        if (const int error = lockWithoutWaiting(opened.get(), exclusive ? LOCK_EX : LOCK_SH);
            error != 0)
            throwLockFailure(error, path);
        // The file at the path now may not be the one locked: replaced by a
        // rename between the opening and the lock. Then again on the new one.
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0 || keyOf(named) != key)
            continue;
        auto* file = new LockedFile{opened.release(), mode, key, 1};
        table.emplace(key, file);
        return ProjectLock(file);
    }
    throw ProjectInUseError();
}

std::optional<ProjectLock> ProjectLock::create(const std::filesystem::path& path) {
    Descriptor made(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (made.get() < 0) {
        if (errno == EEXIST)
            return std::nullopt;
        throw std::runtime_error(reason("cannot create", path, errno));
    }
    struct stat status {};
    if (::fstat(made.get(), &status) != 0)
        throw std::runtime_error(reason("cannot read the status of", path, errno));
    if (const int error = lockWithoutWaiting(made.get(), LOCK_EX); error != 0)
        throwLockFailure(error, path);
    const std::lock_guard lock(tableMutex());
    auto* file = new LockedFile{made.release(), Mode::Exclusive, keyOf(status), 1};
    lockTable<LockedFile>().emplace(file->key, file);
    return ProjectLock(file);
}
