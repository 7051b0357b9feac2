#pragma once

#include <cstdint>
#include <string>

// Status codes of the key store, numbered as the desktop registry numbers
// them, and their texts.
using LSTATUS = long;
using DWORD = std::uint32_t;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;
inline constexpr LSTATUS ERROR_BADDB = 1009;
inline constexpr LSTATUS ERROR_CANTOPEN = 1011;
inline constexpr LSTATUS ERROR_CANTWRITE = 1013;
inline constexpr LSTATUS ERROR_KEY_DELETED = 1018;
inline constexpr LSTATUS ERROR_NOT_ENOUGH_QUOTA = 1816;

// The text of a status code, ended by a line end; empty for a code that has
// no text.
std::string RegStatusText(LSTATUS status);
