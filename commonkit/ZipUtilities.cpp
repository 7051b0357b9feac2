/*
 * Packs a file or folder tree into a zip archive and unpacks archives into an existing folder,
 * using libzip. Packing walks the tree recursively and leaves the writing to zip_close. Unpacking
 * has two phases: planExtraction checks each entry's name, kind and target and returns a list, and
 * after that UnZipFile creates folders and files from the list. An archive that fails a check
 * therefore changes nothing in the destination. Failures surface as std::runtime_error, and the
 * owning pointers release the libzip handles on the way out.
 */
#include "commonkit/ZipUtilities.h"

#include "commonkit/StoredNames.h"

#include <array>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace CommonKit {
namespace {

struct ArchiveCloser {
    // Discarding closes the archive without writing, so an exception while packing drops the
    // pending additions instead of committing half an archive.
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

// The status is taken without following links, so a link is neither a folder nor a regular file
// here and is passed over; a link to a parent folder cannot cause endless recursion. Entry names
// grow with the depth: for the folder "a", the file a/b/c.txt is stored as "a/b/c.txt".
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
        if (source == nullptr ||
            zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // libzip takes over the source only when zip_file_add succeeds; after a failure it
            // still belongs to the caller. Freeing a null source does nothing, so both failures
            // can share this branch.
            zip_source_free(source);
            fail("cannot add file to zip file", path);
        }
    }
}

// The entry's levels without "." levels; throws for a name that would leave
// the destination.
std::vector<std::string> safeLevels(const std::string& name) {
    // Both slashes are tested because archives may carry Windows names. Refusing every colon
    // covers drive letters such as "C:x", at the price of refusing a name like "12:30.txt" too.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) {
        throw std::runtime_error("unsafe zip entry: " + name);
    }
    std::vector<std::string> levels;
    for (std::string& level : nameLevels(name)) {
        if (level == "..") {
            throw std::runtime_error("unsafe zip entry: " + name);
        }
        if (level != ".") {
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

// An entry to extract: where it goes and whether it is a folder.
struct PlannedEntry {
    zip_uint64_t index = 0;
    std::filesystem::path target;
    bool folder = false;
};

bool isSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix the upper 16 bits of the attributes hold the file mode: 0xA1FF0000
    // shifted by 16 gives 0xA1FF, octal 120777, which is a link. When the attributes cannot be
    // read the answer is false.
    return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
           system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16U);
}

// Throws unless the entry is a plain file or folder that can be read without
// a password.
void checkReadable(zip_t* archive, zip_uint64_t index, const std::string& name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (isSymbolicLink(archive, index) || zip_stat_index(archive, index, 0, &stat) != 0) {
        throw std::runtime_error("unsafe zip entry: " + name);
    }
    // A field of stat means something only when its bit in valid is set, so each test looks at the
    // bit first. The 0 passed to zip_compression_method_supported asks about decompression.
    if (((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0U &&
         stat.encryption_method != ZIP_EM_NONE) ||
        ((stat.valid & ZIP_STAT_COMP_METHOD) != 0U &&
         zip_compression_method_supported(stat.comp_method, 0) == 0)) {
        throw std::runtime_error("unreadable zip entry: " + name);
    }
}

// Throws unless every level of the target below the destination is absent or
// a real folder (never a link), and the target itself is absent or of the
// entry's kind.
void checkTarget(const std::filesystem::path& destination, const std::vector<std::string>& levels,
                 bool folder) {
    std::filesystem::path path = destination;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        path /= levels[k];
        const std::filesystem::file_status status = std::filesystem::symlink_status(path);
        // Nothing can exist below an absent level, so the walk may end here. A dangling link still
        // counts as existing, because symlink_status looks at the link itself, and so reaches the
        // link test below.
        if (!std::filesystem::exists(status)) {
            return;
        }
        const bool last = k + 1 == levels.size();
        if (std::filesystem::is_symlink(status)) {
            fail("zip entry passes through a link in the destination", path);
        }
        // For the file entry "a/b.txt", a has to be a folder and a/b.txt a regular file; for a
        // folder entry each level has to be a folder.
        const bool wanted = last && !folder ? std::filesystem::is_regular_file(status)
                                            : std::filesystem::is_directory(status);
        if (!wanted) {
            fail("zip entry conflicts with", path);
        }
    }
}

// Throws when two entries are one file, or one entry is a file where another
// needs a folder.
void checkEntriesApart(const std::vector<PlannedEntry>& plan) {
    std::set<std::filesystem::path> folders;
    std::set<std::filesystem::path> files;
    for (const PlannedEntry& entry : plan) {
        if (entry.folder) {
            folders.insert(entry.target);
        } else if (!files.insert(entry.target).second) {
            fail("zip entries share the name", entry.target);
        }
        // Adds the ancestors of the target and stops at the first one already present, whose own
        // ancestors were added with it. The walk also ends at the top, where parent_path returns
        // the same path and the insertion fails.
        for (std::filesystem::path up = entry.target.parent_path(); folders.insert(up).second;) {
            up = up.parent_path();
        }
    }
    // A second pass is needed because the order of entries is free: with the file "a" listed
    // before "a/b", a becomes a folder only after the file has been recorded.
    for (const PlannedEntry& entry : plan) {
        if (!entry.folder && folders.contains(entry.target)) {
            fail("zip entries conflict at", entry.target);
        }
    }
}

// Every entry checked, and its target too, before anything is written.
std::vector<PlannedEntry> planExtraction(zip_t* archive, const std::filesystem::path& destination) {
    std::vector<PlannedEntry> plan;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_uint64_t index = 0; static_cast<zip_int64_t>(index) < count; ++index) {
        const char* stored = zip_get_name(archive, index, 0);
        if (stored == nullptr) {
            throw std::runtime_error("unsafe zip entry: ?");
        }
        const std::string name = stored;
        checkReadable(archive, index, name);
        const std::vector<std::string> levels = safeLevels(name);
        // Reading the last character relies on safeLevels having refused an empty name. The
        // trailing slash has to be read from the stored name, since the levels no longer show it.
        const bool folder = name.back() == '/' || name.back() == '\\';
        // No levels are left when the name consists of "." levels, which means the destination
        // itself; it exists already, so there is nothing to plan.
        if (levels.empty()) {
            continue;
        }
        checkTarget(destination, levels, folder);
        PlannedEntry entry{index, destination, folder};
        for (const std::string& level : levels) {
            entry.target /= level;
        }
        plan.push_back(std::move(entry));
    }
    checkEntriesApart(plan);
    return plan;
}

void extractEntry(zip_t* archive, zip_uint64_t index, const std::filesystem::path& target) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        fail("cannot read the zip entry for", target);
    }
    const int file =
        open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) {
        fail("cannot extract zip entry to", target);
    }
    std::array<char, 65536> block{};
    bool failed = false;
    // A count of 0 ends the entry and a negative one is a read error, tested before the cast to an
    // unsigned size. A short write, say 4096 of 65536 bytes, also counts as failure and ends the
    // loop.
    for (zip_int64_t count = 0;
         !failed && (count = zip_fread(entry.get(), block.data(), block.size())) != 0;) {
        failed = count < 0 || write(file, block.data(), static_cast<std::size_t>(count)) != count;
    }
    // close stands first in the condition so that the descriptor is released even after a failed
    // copy, and an error reported only on closing is caught as well.
    if (close(file) != 0 || failed) {
        fail("cannot extract zip entry to", target);
    }
}

} // namespace

void CreateEmptyZipFile(const std::filesystem::path& zipFile) {
    // Only the four signature bytes are set; the other 18 stay zero, which states no entries, an
    // empty directory and no comment.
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
    // A trailing slash leaves the path without a file name: "x/photos/" takes its name from the
    // parent path "x/photos", giving "photos". For "/" the name stays empty and the source is
    // refused.
    const std::filesystem::path name =
        normal.has_filename() ? normal.filename() : normal.parent_path().filename();
    if (!std::filesystem::exists(std::filesystem::symlink_status(source)) || name.empty()) {
        fail("cannot zip", source);
    }
    Archive archive = openArchive(zipFile, ZIP_CREATE | ZIP_TRUNCATE);
    addTree(archive.get(), source, name.string());
    if (zip_close(archive.get()) != 0) {
        fail("cannot write zip file", zipFile);
    }
    // A successful zip_close has already freed the archive, so the pointer must let go of it or it
    // would be freed twice. After a failed zip_close the handle is still open, and the closer
    // discards it.
    archive.release();
}

void UnZipFile(const std::filesystem::path& zipFile, const std::filesystem::path& destination) {
    if (!std::filesystem::is_directory(destination)) {
        fail("zip destination is not a folder", destination);
    }
    Archive archive = openArchive(zipFile, ZIP_RDONLY);
    // The whole plan is complete before the first pass of the loop. Parent folders are created for
    // each file because an archive need not hold entries for its folders.
    for (const PlannedEntry& entry : planExtraction(archive.get(), destination)) {
        std::filesystem::create_directories(entry.folder ? entry.target
                                                         : entry.target.parent_path());
        if (!entry.folder) {
            extractEntry(archive.get(), entry.index, entry.target);
        }
    }
}

} // namespace CommonKit
