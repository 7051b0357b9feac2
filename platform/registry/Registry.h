#pragma once

#include "platform/registry/RegistryStatus.h"

#include <string>

// The per-user key store with the calls and semantics of the desktop
// registry: keys below the root HKEY_CURRENT_USER, each holding typed values
// by name. Sub-key paths join their levels with '\'; keys and value names
// compare without regard to ASCII case. Every call reads the store file
// afresh, so that other processes' changes are seen at once.
struct RegistryKeyHandle;
using HKEY = RegistryKeyHandle*;

extern HKEY const HKEY_CURRENT_USER;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens root\subKey, creating every missing level. disposition (when not
// null) tells whether the key was created.
LSTATUS RegCreateKeyExA(HKEY root, const std::string& subKey, HKEY* result,
                        DWORD* disposition = nullptr);

// Opens root\subKey when it exists (ERROR_FILE_NOT_FOUND otherwise).
LSTATUS RegOpenKeyExA(HKEY root, const std::string& subKey, HKEY* result);

// Reads a value: its type (when type is not null) and, when data is not
// null, its bytes into data of *size bytes. *size becomes the value's size;
// a buffer too small gives ERROR_MORE_DATA, a missing value
// ERROR_FILE_NOT_FOUND.
LSTATUS RegQueryValueExA(HKEY key, const std::string& name, DWORD* type, unsigned char* data,
                         DWORD* size);

// Stores size bytes of data as the value's content with the given type.
// Values above 1 MiB give ERROR_INVALID_PARAMETER. A key or value that would
// take the store file past 64 MiB is refused with ERROR_NOT_ENOUGH_QUOTA
// (the store is kept as it was).
LSTATUS RegSetValueExA(HKEY key, const std::string& name, DWORD type, const unsigned char* data,
                       DWORD size);

// Releases a handle from RegCreateKeyExA or RegOpenKeyExA (the root is never
// released).
LSTATUS RegCloseKey(HKEY key);
