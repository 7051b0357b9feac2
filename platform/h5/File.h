#pragma once

#include "platform/h5/Location.h"

#include <filesystem>
#include <string>

namespace h5 {

// An open HDF5 file, with the default access properties. The file closes
// when its last handle goes: this one, or any group or dataset opened in it.
class File : public Location {
public:
    enum class Access { ReadOnly, ReadWrite };

    using Location::Location;

    static File open(const std::filesystem::path& path, Access access);
    // A new file; an existing file of that name is never replaced.
    static File create(const std::filesystem::path& path, const FileCreationProperties& properties);
    // Opens the file read-write, or creates it (as create does) when it
    // cannot be opened; an existing file is never truncated.
    static File openOrCreate(const std::filesystem::path& path,
                             const FileCreationProperties& properties);

    // The path the file was opened or created with.
    std::string name() const;

    // Writes everything of the file that is open to the disk (global scope).
    void flush();
    FileCreationProperties creationProperties() const;
};

} // namespace h5
