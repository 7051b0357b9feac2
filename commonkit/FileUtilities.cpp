/*
 * Deletes folder trees, creates and syncs files, prunes dated logs and compares paths. Work on the
 * disk reports through error codes rather than exceptions, except in the scan of the log folder.
 * The two sync functions differ just in the open flags they hand to syncToDisk, and both path
 * comparisons end in commonFolder with their own separators. Nothing is kept between calls apart
 * from one random generator per thread.
 */
#include "commonkit/FileUtilities.h"

#include "platform/os/UserFolders.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <random>
#include <sstream>
#include <unistd.h>

namespace CommonKit {
namespace {

// The date a dated log file name reads as (midnight, local time), if any.
bool logFileDate(const std::filesystem::path& file, std::time_t& date) {
    std::istringstream name(file.stem().string());
    int day = 0;
    int month = 0;
    int year = 0;
    char separator = 0;
    // "12_3_2024" reads as 12, 3 and 2024 with one character skipped between the numbers; text
    // after the year is ignored.
    if (!(name >> day >> separator >> month >> separator >> year)) {
        return false;
    }
    std::tm calendar{};
    calendar.tm_mday = day;
    // std::tm counts months from 0 and years from 1900, so March 2024 becomes 2 and 124.
    calendar.tm_mon = month - 1;
    calendar.tm_year = year - 1900;
    // A negative value lets mktime find out whether daylight saving time applies on that date.
    calendar.tm_isdst = -1;
    date = std::mktime(&calendar);
    return true;
}

// The first path up to the last of the separators within the prefix it
// shares with every other path; the whole first path when there is none.
std::string commonFolder(const std::vector<std::string>& paths, const std::string& separators) {
    const std::string& reference = paths.front();
    std::size_t common = reference.size();
    for (std::size_t k = 1; k < paths.size(); ++k) {
        std::size_t shared = 0;
        while (shared < common && shared < paths[k].size() &&
               paths[k][shared] == reference[shared]) {
            ++shared;
        }
        common = shared;
    }
    // "/a/bc" and "/a/bd" share four characters; the last separator from there back is at index 2,
    // which gives "/a".
    const std::size_t cut = reference.find_last_of(separators, common);
    return cut == std::string::npos ? reference : reference.substr(0, cut);
}

constexpr int s_name_attempts = 16;

bool syncToDisk(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    // close stands first in the expression, so the descriptor is released even when fsync failed.
    return ::close(descriptor) == 0 && synced;
}

std::string randomSuffix() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    char text[24];
    std::snprintf(text, sizeof text, ".%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

} // namespace

bool syncFileToDisk(const std::filesystem::path& file) {
    return syncToDisk(file, O_RDWR);
}

bool syncFolderToDisk(const std::filesystem::path& folder) {
    return syncToDisk(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

std::filesystem::path createFileBeside(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < s_name_attempts; ++attempt) {
        std::filesystem::path candidate = target;
        // += appends to the file name without adding a separator, which keeps the candidate in the
        // target's folder.
        candidate += randomSuffix() + ".tmp";
        // The x mode makes fopen fail on a name that exists; the next round then draws a new
        // suffix.
        if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
            std::fclose(file);
            return candidate;
        }
    }
    return {};
}

int deleteDirectory(const std::filesystem::path& folder, bool recurse) {
    std::error_code error;
    // This has to come before the listing: directory_iterator follows a link, and the loop would
    // empty the folder it points to.
    if (std::filesystem::symlink_status(folder, error).type() ==
        std::filesystem::file_type::symlink) {
        return ENOTDIR;
    }
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    bool keptFolder = false;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path entry = entries->path();
        if (entry.filename().string().starts_with('.')) {
            continue;
        }
        // The status is that of the entry itself, so a link to a folder takes the remove branch
        // below.
        if (std::filesystem::symlink_status(entry, error).type() ==
            std::filesystem::file_type::directory) {
            if (!recurse) {
                keptFolder = true;
                continue;
            }
            // The first failure ends the whole walk, including ENOTEMPTY from a sub-folder that
            // still holds a dot entry; what was deleted before stays deleted.
            if (const int status = deleteDirectory(entry, true); status != 0) {
                return status;
            }
        } else if (!std::filesystem::remove(entry, error)) {
            return error ? error.value() : ENOENT;
        }
    }
    // A failed increment ends the loop just as the last entry does; only the error code tells the
    // two apart.
    if (error) {
        return error.value();
    }
    if (!keptFolder && !std::filesystem::remove(folder, error)) {
        return error ? error.value() : ENOENT;
    }
    return 0;
}

std::string getPathRoamingAppData() {
    return os::roamingAppDataFolder().string();
}

void removeOldLogFile(const std::string& folder, unsigned int mostKept) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return;
    }
    std::map<std::time_t, std::filesystem::path> byDate;
    unsigned int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::time_t date = 0;
        if (entry.is_regular_file() && logFileDate(entry.path(), date)) {
            ++count;
            // The map sorts by date, so its first element is the earliest log.
            byDate[date] = entry.path();
        }
    }
    if (count > mostKept && !byDate.empty()) {
        std::filesystem::remove(byDate.begin()->second, error);
    }
}

std::string longestPath(const std::vector<std::string>& paths, char separator) {
    return commonFolder(paths, std::string(1, separator));
}

std::string getCommonPath(const std::string& first, const std::string& second) {
    return commonFolder({first, second}, "/\\");
}

bool isHidenFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return error || !std::filesystem::exists(status) ||
           std::filesystem::path(path).filename().string().starts_with('.');
}

void hideFile(const std::string&) {}

} // namespace CommonKit
