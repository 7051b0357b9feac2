#include "viewer/shell/core/startup/StartLog.h"

#include "commonkit/SystemUtilities.h"
#include "journal/Journal.h"
#include "platform/h5/LibraryCall.h"

#include <hdf5.h>
#include <string>
#include <string_view>
#include <sys/utsname.h>

namespace {

// A 64-bit program runs only on a 64-bit system; a 32-bit one asks the
// kernel for the machine's word size.
bool isSystem64Bit() {
    if constexpr (sizeof(void*) == 8) {
        return true;
    }
    utsname system{};
    return uname(&system) == 0 && std::string_view(system.machine).ends_with("64");
}

std::string programVersion() {
    short major = 0, minor = 0, release = 0, build = 0;
    CommonKit::getVersion(major, minor, release, build);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release) +
           "." + std::to_string(build);
}

// The version of the HDF5 library loaded with the program, which may differ
// from the one it was compiled against.
std::string hdf5Version() {
    unsigned major = 0, minor = 0, release = 0;
    const auto lock = h5::lockLibrary();
    H5get_libversion(&major, &minor, &release);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release);
}

} // namespace

void logStartLines() {
    Journal::event() << "Open Ombrel II" << std::endl;
    Journal::info() << CommonKit::getOsVersion() << (isSystem64Bit() ? " 64 bits" : " 32 bits")
                    << std::endl;
    Journal::info() << "Version : " << programVersion() << std::endl;
    Journal::info() << "HDF5 library version: " << hdf5Version() << std::endl;
}
