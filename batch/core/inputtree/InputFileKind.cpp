/*
 * Sorts paths into kinds by looking up their lower-cased extension in one table, and maps a kind
 * to its branch. Case does not matter: "RUN.IRW" gives ".irw" and so Current.
 */
#include "batch/core/inputtree/InputFileKind.h"

#include "commonkit/TextUtilities.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// Keys need the dot and lower case to match lowerCaseExtension. Keep the size equal to the number
// of rows: a spare row would have an empty key and file paths without an extension under Current.
constexpr std::array<std::pair<std::string_view, InputFileKind>, 10> s_extensions{{
    {".iab", InputFileKind::Current},
    {".irw", InputFileKind::Current},
    {".vmn", InputFileKind::Voltage},
    {".vrw", InputFileKind::Voltage},
    {".jnr", InputFileKind::Voltage},
    {".vom", InputFileKind::Voltage},
    {".tmq", InputFileKind::Result},
    {".bin", InputFileKind::Result},
    {".binx", InputFileKind::Result},
    {".h5", InputFileKind::Project},
}};

} // namespace

std::string lowerCaseExtension(const std::string& path) {
    return CommonKit::tolower(std::filesystem::path(path).extension().string());
}

InputFileKind inputFileKind(const std::string& path) {
    const std::string extension = lowerCaseExtension(path);
    for (const auto& [listed, kind] : s_extensions) {
        if (listed == extension) {
            return kind;
        }
    }
    return InputFileKind::Ignored;
}

InputBranch branchOf(InputFileKind kind) {
    switch (kind) {
    case InputFileKind::Current:
        return InputBranch::Current;
    case InputFileKind::Voltage:
        return InputBranch::Voltage;
    case InputFileKind::Result:
        return InputBranch::Result;
    case InputFileKind::Project:
    // A project may be listed in several branches, depending on its content, so it has no single
    // answer here.
    case InputFileKind::Ignored:
        break;
    }
    throw std::invalid_argument("no branch of its own for this kind of file");
}
