#pragma once

#include <string>

// A configuration name becomes a file name directly inside the configuration
// folder: it is not empty, holds neither '/' nor '\\' nor a zero byte, is not
// "." or "..", and has at most 255 bytes. Such a name can never be absolute
// nor reach outside the folder.
bool isValidConfigName(const std::string& name);
