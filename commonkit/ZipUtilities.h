#pragma once

#include <filesystem>

// Zip archives. Unlike the desktop shell's archive folders these work
// synchronously and report failures: each throws std::runtime_error when it
// cannot do its work.
namespace CommonKit {

// Writes an archive without entries (the 22 bytes of an end-of-central-
// directory record), replacing any file of that name.
void CreateEmptyZipFile(const std::filesystem::path& zipFile);

// Makes zipFile an archive of the source file (one entry, its name) or of
// the source folder (the folder's name and everything below it; symbolic
// links are left out).
void ZipFile(const std::filesystem::path& source, const std::filesystem::path& zipFile);

// Extracts every entry into the existing destination folder, replacing files
// of the same names. Every entry and its place in the folder are checked
// before anything is written: an absolute name, a drive letter, a ".." level,
// a link entry, an encrypted or unreadable entry, a path through a link
// already in the folder, a file where a folder is (or the other way round)
// and two entries naming one file refuse the whole archive.
void UnZipFile(const std::filesystem::path& zipFile, const std::filesystem::path& destination);

} // namespace CommonKit
