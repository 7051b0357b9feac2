#pragma once

#include <cstddef>
#include <string>

// A configuration name becomes a file name directly inside the configuration
// folder: it is not empty, holds neither '/' nor '\\' nor a zero byte, is not
// "." or "..", and has at most 255 bytes. Such a name can never be absolute
// nor reach outside the folder.
bool isValidConfigName(const std::string& name);

// The longest configuration name, in bytes: the longest file name that the
// file systems accept.
inline constexpr std::size_t s_max_config_name_bytes = 255;
