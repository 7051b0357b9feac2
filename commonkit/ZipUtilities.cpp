#include "commonkit/ZipUtilities.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace CommonKit {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + ": " + path.string());
}

Archive openArchive(const std::filesystem::path& zipFile, int flags) {
    int error = 0;
    Archive archive(zip_open(zipFile.c_str(), flags, &error));
    if (!archive) {
        fail("cannot open zip file", zipFile);
    }
    return archive;
}

void addTree(zip_t* archive, const std::filesystem::path& path, const std::string& entryName) {
    const std::filesystem::file_status status = std::filesystem::symlink_status(path);
    if (std::filesystem::is_directory(status)) {
        if (zip_dir_add(archive, entryName.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
            fail("cannot add folder to zip file", path);
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            addTree(archive, entry.path(), entryName + "/" + entry.path().filename().string());
        }
    } else if (std::filesystem::is_regular_file(status)) {
        zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
        if (source == nullptr || zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            fail("cannot add file to zip file", path);
        }
    }
}

// The entry's levels, both '/' and '\' taken as separators; throws for a
// name that would leave the destination.
std::vector<std::string> safeLevels(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) {
        throw std::runtime_error("unsafe zip entry: " + name);
    }
    std::vector<std::string> levels;
    std::string level;
    for (const char c : name + '/') {
        if (c != '/' && c != '\\') {
            level += c;
            continue;
        }
        if (level == "..") {
            throw std::runtime_error("unsafe zip entry: " + name);
        }
        if (!level.empty() && level != ".") {
            levels.push_back(level);
        }
        level.clear();
    }
    return levels;
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
           system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16U);
}

// False when a link already in the destination leads the path elsewhere.
bool insideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::filesystem::path real = std::filesystem::weakly_canonical(path);
    const std::filesystem::path base = std::filesystem::canonical(folder);
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return end == base.end();
}

void extractEntry(zip_t* archive, zip_uint64_t index, const std::filesystem::path& target) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    const int file = open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (!entry || file < 0) {
        if (file >= 0) {
            close(file);
        }
        fail("cannot extract zip entry to", target);
    }
    std::array<char, 65536> block{};
    bool failed = false;
    for (zip_int64_t count = 0; !failed && (count = zip_fread(entry.get(), block.data(), block.size())) != 0;) {
        failed = count < 0 || write(file, block.data(), static_cast<std::size_t>(count)) != count;
    }
    if (close(file) != 0 || failed) {
        fail("cannot extract zip entry to", target);
    }
}

}  // namespace

void CreateEmptyZipFile(const std::filesystem::path& zipFile) {
    std::array<char, 22> record{};
    record[0] = 0x50;
    record[1] = 0x4B;
    record[2] = 0x05;
    record[3] = 0x06;
    std::ofstream file(zipFile, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(record.data(), record.size()) || !file.flush()) {
        fail("cannot create zip file", zipFile);
    }
}

void ZipFile(const std::filesystem::path& source, const std::filesystem::path& zipFile) {
    const std::filesystem::path normal = source.lexically_normal();
    const std::filesystem::path name = normal.has_filename() ? normal.filename() : normal.parent_path().filename();
    if (!std::filesystem::exists(std::filesystem::symlink_status(source)) || name.empty()) {
        fail("cannot zip", source);
    }
    Archive archive = openArchive(zipFile, ZIP_CREATE | ZIP_TRUNCATE);
    addTree(archive.get(), source, name.string());
    if (zip_close(archive.get()) != 0) {
        fail("cannot write zip file", zipFile);
    }
    archive.release();
}

void UnZipFile(const std::filesystem::path& zipFile, const std::filesystem::path& destination) {
    if (!std::filesystem::is_directory(destination)) {
        fail("zip destination is not a folder", destination);
    }
    Archive archive = openArchive(zipFile, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<std::vector<std::string>> entries;
    for (zip_int64_t k = 0; k < count; ++k) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(k), 0);
        if (name == nullptr || isSymbolicLink(archive.get(), static_cast<zip_uint64_t>(k))) {
            throw std::runtime_error(std::string("unsafe zip entry: ") + (name == nullptr ? "?" : name));
        }
        entries.push_back(safeLevels(name));
    }
    for (zip_int64_t k = 0; k < count; ++k) {
        const std::vector<std::string>& levels = entries[static_cast<std::size_t>(k)];
        std::filesystem::path target = destination;
        for (const std::string& level : levels) {
            target /= level;
        }
        const std::string name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(k), 0);
        const bool isFolder = name.back() == '/' || name.back() == '\\';
        if (!insideFolder(target, destination)) {
            fail("zip entry leaves the destination", target);
        }
        std::filesystem::create_directories(isFolder ? target : target.parent_path());
        if (!isFolder && !levels.empty()) {
            extractEntry(archive.get(), static_cast<zip_uint64_t>(k), target);
        }
    }
}

}  // namespace CommonKit
