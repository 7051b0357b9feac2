#pragma once

#include "setupdialogs/configuration/ProcessingSetup.h"

#include <string>

// The rules of the named configurations that the settings dialog manages:
// the two default configurations can be chosen but never overwritten nor
// deleted, and a typed name must be able to name a file of the
// configuration folder before anything is written or deleted.
namespace NamedConfigurations {

// Whether the name is one of the two default names, compared exactly.
bool isDefaultName(const std::string& name);
// Whether Save and Delete apply to the configuration: it is no default one.
bool canSaveOrDelete(const ProcessingSetup& setup);

// What a typed name is.
enum class NameKind {
    Empty,
    Default,  // one of the two default names
    TooLong,  // longer than a file name can be
    NotValid, // cannot name a file of the configuration folder for another reason
    Stored,   // names a stored configuration
    New,
};
NameKind kindOf(const std::string& name);

// Removes the file of a stored configuration other than the defaults. False,
// with the reason logged on the error stream, when the name is not such a
// configuration or its file cannot be removed.
bool removeStored(const std::string& name);

} // namespace NamedConfigurations
