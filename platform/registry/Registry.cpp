/*
 * Offers a Windows-style registry interface on top of RegistryStore. A key handle is merely a
 * path; each call turns it into a lookup in the tree that RegistryStore::read or
 * RegistryStore::update passes to a callback, and the callback's status becomes the result. Keys
 * are stored flat under their full path, so creating one also enters its parents. Callers create
 * or open a key, use the handle for values and give it back with RegCloseKey.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryStore.h"

#include <cstring>
#include <vector>

// Holds no link to the tree entry, so a handle can outlive its key. The value functions then find
// no entry and return ERROR_KEY_DELETED.
struct RegistryKeyHandle {
    std::string path;
};

namespace {

constexpr DWORD s_max_value_bytes = 1U << 20U;

// Its path stays empty, which marks the root. The functions below treat the empty path as existing
// even when the tree has no entry for it.
RegistryKeyHandle s_current_user;

// The levels of parent\subKey without empty ones, joined by '\'.
std::string joinPath(const std::string& parent, const std::string& subKey) {
    // With the parent "Software" and the subkey "\A\\B" the result is "Software\A\B", as the empty
    // levels are skipped. An empty subkey gives the parent itself.
    std::string path = parent;
    std::size_t start = 0;
    while (start <= subKey.size()) {
        std::size_t end = subKey.find('\\', start);
        if (end == std::string::npos) {
            end = subKey.size();
        }
        if (end > start) {
            path += (path.empty() ? "" : "\\") + subKey.substr(start, end - start);
        }
        start = end + 1;
    }
    return path;
}

// The path and every level above it.
std::vector<std::string> pathWithParents(const std::string& path) {
    // For "A\B\C" this gives "A\B\C", "A\B" and "A", the deepest first. An empty path gives one
    // empty level.
    std::vector<std::string> levels{path};
    for (std::size_t cut = path.rfind('\\'); cut != std::string::npos && cut > 0; cut = path.rfind('\\', cut - 1)) {
        levels.push_back(path.substr(0, cut));
    }
    return levels;
}

// The handle is allocated here and belongs to the caller until RegCloseKey deletes it.
LSTATUS openHandle(const std::string& path, HKEY* result) {
    *result = new RegistryKeyHandle{path};
    return ERROR_SUCCESS;
}

}  // namespace

HKEY const HKEY_CURRENT_USER = &s_current_user;

LSTATUS RegCreateKeyExA(HKEY root, const std::string& subKey, HKEY* result, DWORD* disposition) {
    if (root == nullptr || result == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    const std::string path = joinPath(root->path, subKey);
    bool created = false;
    const LSTATUS status = RegistryStore::update([&](RegistryTree& tree, bool& changed) {
        // Has to be worked out before the loop enters the path, after which the key would look as
        // if it had been there already.
        created = !path.empty() && !tree.contains(path);
        for (const std::string& level : pathWithParents(path)) {
            // The insertion stands left of the || so that it runs for each level even when changed
            // is already true. An existing level keeps its values.
            changed = tree.try_emplace(level).second || changed;
        }
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS) {
        return status;
    }
    if (disposition != nullptr) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    return openHandle(path, result);
}

LSTATUS RegOpenKeyExA(HKEY root, const std::string& subKey, HKEY* result) {
    if (root == nullptr || result == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    const std::string path = joinPath(root->path, subKey);
    const LSTATUS status = RegistryStore::read([&](const RegistryTree& tree) {
        return path.empty() || tree.contains(path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    return status == ERROR_SUCCESS ? openHandle(path, result) : status;
}

// With null data the call only reports type and size. On entry size is the room in the buffer, on
// return the length of the value.
LSTATUS RegQueryValueExA(HKEY key, const std::string& name, DWORD* type, unsigned char* data, DWORD* size) {
    if (key == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    if (data != nullptr && size == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    return RegistryStore::read([&](const RegistryTree& tree) {
        const auto keyEntry = tree.find(key->path);
        if (keyEntry == tree.end() && !key->path.empty()) {
            return ERROR_KEY_DELETED;
        }
        if (keyEntry == tree.end() || !keyEntry->second.contains(name)) {
            return ERROR_FILE_NOT_FOUND;
        }
        const RegistryValue& value = keyEntry->second.at(name);
        if (type != nullptr) {
            *type = value.type;
        }
        const auto length = static_cast<DWORD>(value.data.size());
        const DWORD room = size == nullptr ? 0 : *size;
        // Written before the room is checked, so a caller who gets ERROR_MORE_DATA learns the size
        // needed. For a 12-byte value and room for 8, size becomes 12 and the buffer stays
        // untouched.
        if (size != nullptr) {
            *size = length;
        }
        if (data == nullptr) {
            return ERROR_SUCCESS;
        }
        if (room < length) {
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, value.data.data(), length);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegSetValueExA(HKEY key, const std::string& name, DWORD type, const unsigned char* data, DWORD size) {
    if (key == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    // Exactly 1048576 bytes are still accepted. Null data is allowed with size 0 and stores an
    // empty value.
    if (size > s_max_value_bytes || (data == nullptr && size > 0)) {
        return ERROR_INVALID_PARAMETER;
    }
    const RegistryValue value{type, data == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(data), size)};
    return RegistryStore::update([&](RegistryTree& tree, bool& changed) {
        const auto keyEntry = tree.find(key->path);
        if (keyEntry == tree.end() && !key->path.empty()) {
            return ERROR_KEY_DELETED;
        }
        // This can add an entry for the root only, since a missing key with a path has returned
        // above.
        RegistryValues& values = tree[key->path];
        const auto existing = values.find(name);
        // Writing the same type and bytes again leaves changed alone, so the store is not told of
        // a change.
        if (existing == values.end() || !(existing->second == value)) {
            values.insert_or_assign(name, value);
            changed = true;
        }
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCloseKey(HKEY key) {
    if (key == nullptr) {
        return ERROR_INVALID_HANDLE;
    }
    // The root handle is a static object and must not be deleted; the others come from openHandle.
    if (key != HKEY_CURRENT_USER) {
        delete key;
    }
    return ERROR_SUCCESS;
}
