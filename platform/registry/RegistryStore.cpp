#include "platform/registry/RegistryStore.h"

#include "platform/os/FileDescriptor.h"
#include "platform/os/Pipe.h"
#include "platform/os/UserFolders.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A store larger than this is taken as corrupted rather than read whole, and
// no change may make the store larger.
constexpr std::size_t s_max_store_bytes = 64U << 20U;

using os::FileDescriptor;

// Holds an flock on the store's companion lock file while it lives.
class StoreLock {
public:
    StoreLock(const std::filesystem::path& store, int operation)
        : m_file(open((store.native() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        while (m_file.get() >= 0 && flock(m_file.get(), operation) != 0) {
            if (errno != EINTR) {
                m_failed = true;
                return;
            }
        }
    }
    bool held() const { return m_file.get() >= 0 && !m_failed; }

private:
    FileDescriptor m_file;
    bool m_failed = false;
};

bool ensureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    return std::filesystem::is_directory(folder, error);
}

// ERROR_SUCCESS with the tree (empty for a missing store), or the failure.
// The store is opened without blocking, so that a FIFO in its place is found
// bad instead of waiting for a writer.
LSTATUS loadTree(const std::filesystem::path& store, RegistryTree& tree) {
    const FileDescriptor file(open(store.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        return errno == ENOENT ? ERROR_SUCCESS : ERROR_CANTOPEN;
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return ERROR_CANTOPEN;
    }
    if (!S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > s_max_store_bytes) {
        return ERROR_BADDB;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::read(file.get(), text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return ERROR_CANTOPEN;
        }
        done += static_cast<std::size_t>(count);
    }
    try {
        tree = parseRegistry(text);
    } catch (const std::runtime_error&) {
        return ERROR_BADDB;
    }
    return ERROR_SUCCESS;
}

LSTATUS storeTree(const std::filesystem::path& store, const RegistryTree& tree) {
    const std::string text = serializeRegistry(tree);
    if (text.size() > s_max_store_bytes) {
        return ERROR_NOT_ENOUGH_QUOTA;
    }
    std::string temporary = store.native() + ".XXXXXX";
    const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        return ERROR_CANTWRITE;
    }
    if (!os::writeAll(file.get(), text) || fsync(file.get()) != 0 ||
        rename(temporary.c_str(), store.c_str()) != 0) {
        unlink(temporary.c_str());
        return ERROR_CANTWRITE;
    }
    return ERROR_SUCCESS;
}

} // namespace

std::filesystem::path RegistryStore::location() {
    const std::filesystem::path roaming = os::roamingAppDataFolder();
    return roaming.empty() ? roaming : roaming / "Ombrel2Suite" / "registry.txt";
}

LSTATUS RegistryStore::read(const Reader& reader) {
    const std::filesystem::path store = location();
    RegistryTree tree;
    if (store.empty()) {
        return ERROR_CANTOPEN;
    }
    std::error_code error;
    if (!std::filesystem::exists(store.parent_path(), error)) {
        return reader(tree);
    }
    const StoreLock lock(store, LOCK_SH);
    if (!lock.held()) {
        return ERROR_CANTOPEN;
    }
    const LSTATUS status = loadTree(store, tree);
    return status == ERROR_SUCCESS ? reader(tree) : status;
}

LSTATUS RegistryStore::update(const Changer& changer) {
    const std::filesystem::path store = location();
    if (store.empty() || !ensureFolder(store.parent_path())) {
        return ERROR_CANTOPEN;
    }
    const StoreLock lock(store, LOCK_EX);
    if (!lock.held()) {
        return ERROR_CANTOPEN;
    }
    RegistryTree tree;
    LSTATUS status = loadTree(store, tree);
    if (status != ERROR_SUCCESS) {
        return status;
    }
    bool changed = false;
    status = changer(tree, changed);
    if (status != ERROR_SUCCESS || !changed) {
        return status;
    }
    return storeTree(store, tree);
}
