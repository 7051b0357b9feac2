#pragma once

#include "platform/registry/RegistryStatus.h"
#include "platform/registry/RegistryTree.h"

#include <filesystem>
#include <functional>

// The per-user file that holds the key store:
// <roaming application-data folder>/Ombrel2Suite/registry.txt. Every access
// holds a lock on a companion ".lock" file (shared to read, exclusive to
// change), so that threads and processes see whole states; a change is
// written to a temporary file that replaces the store by rename.
class RegistryStore {
public:
    using Reader = std::function<LSTATUS(const RegistryTree&)>;
    // Changes the tree and sets changed when it did.
    using Changer = std::function<LSTATUS(RegistryTree& tree, bool& changed)>;

    static std::filesystem::path location();

    // The reader's status, ERROR_BADDB for a corrupted store (also one that
    // is not a regular file or is larger than 64 MiB) or ERROR_CANTOPEN when
    // the store cannot be read.
    static LSTATUS read(const Reader& reader);

    // The changer's status, ERROR_BADDB / ERROR_CANTOPEN as read does,
    // ERROR_NOT_ENOUGH_QUOTA when the changed store would be too large to be
    // read back, or ERROR_CANTWRITE when it cannot be stored. A corrupted
    // store is never overwritten, nor is the store on any failure.
    static LSTATUS update(const Changer& changer);
};
