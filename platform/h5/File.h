#pragma once

#include "platform/h5/Location.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace h5 {

// An open HDF5 file, with the default access properties. The file closes
// when its last handle goes: this one, or any group or dataset opened in it.
class File : public Location {
public:
    enum class Access { ReadOnly, ReadWrite };

    using Location::Location;

    static File open(const std::filesystem::path& path, Access access);
    static File open(const std::filesystem::path& path, Access access,
                     const FileAccessProperties& properties);
    // A new file; an existing file of that name is never replaced.
    static File create(const std::filesystem::path& path, const FileCreationProperties& properties);
    // A new HDF5 file over whatever the path holds (an empty file that the
    // caller made and locked, say): the old bytes are lost.
    static File createOver(const std::filesystem::path& path,
                           const FileCreationProperties& creation,
                           const FileAccessProperties& access);
    // Opens the file read-write, or creates it (as create does) when it
    // cannot be opened; an existing file is never truncated.
    static File openOrCreate(const std::filesystem::path& path,
                             const FileCreationProperties& properties);
    static File openOrCreate(const std::filesystem::path& path,
                             const FileCreationProperties& creation,
                             const FileAccessProperties& access);

    // The path the file was opened or created with.
    std::string name() const;

    // Writes everything of the file that is open to the disk (global scope).
    void flush();
    FileCreationProperties creationProperties() const;
    // Drops the free-space records that the file keeps across its closes,
    // when it keeps any (HDF5's format conversion to the 1.8 defaults): the
    // file then tracks its free space while it is open only, and the space
    // that the records listed stays unused. The file must be open
    // read-write; the change reaches the disk with the next flush or the
    // close, and the creation properties of this open file still tell the
    // old strategy.
    void stopPersistingFreeSpace();

    // The size of the file on disk, and the bytes of it that its objects
    // take: the superblock and its extension, the shared-message tables,
    // and for every object reachable from the root its header, the indexes
    // and heaps of its links and attributes, and a dataset's raw data. What
    // a file holds beyond those is free space, wherever it was freed, give
    // or take the global heaps of variable-length data, which are not
    // counted. The objects are visited in decreasing order of their names,
    // and the count stops once it reaches `enough`: it is then at least
    // `enough`, and below it only when it is the whole count.
    std::uint64_t size() const;
    std::uint64_t bytesInUse(
        std::uint64_t enough = std::numeric_limits<std::uint64_t>::max()) const;
};

} // namespace h5
