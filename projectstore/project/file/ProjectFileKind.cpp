/*
 * Classifies the file at a path by how many of the expected root names it holds, opening it
 * read-only. None present means empty or foreign, some means partial, and all means a project, the
 * only case in which the version and free-space details are filled in.
 */
#include "projectstore/project/file/ProjectFileKind.h"

#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ProjectFileLayout.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> s_root_names = {
    "devices", "electrodes", "status", "channels", "timeseries", "results", "global"};

std::size_t rootNamesPresent(const h5::File& file) {
    return static_cast<std::size_t>(
        std::count_if(s_root_names.begin(), s_root_names.end(),
                      [&](std::string_view name) { return file.exists(std::string(name)); }));
}

} // namespace

ProjectFileKind inspectProjectFile(const std::string& path) {
    // A missing path yields a default-constructed kind instead of an error from the open call.
    if (!std::filesystem::exists(path))
        return {};
    const h5::File file =
        h5::File::open(path, h5::File::Access::ReadOnly, projectFileAccessProperties());
    const std::size_t present = rootNamesPresent(file);
    // Foreign means the root has members but none of the expected names.
    if (present == 0)
        return {file.memberNames().empty() ? ProjectFileKind::State::Empty
                                           : ProjectFileKind::State::Foreign};
    if (present != s_root_names.size())
        return {ProjectFileKind::State::Partial};
    ProjectFileKind kind{ProjectFileKind::State::Project};
    const h5::Group global = file.group("global");
    // Without the attribute, fileVersion keeps its default, so hasFileVersion must be consulted
    // first.
    kind.hasFileVersion = global.hasAttribute("fileVersion");
    if (kind.hasFileVersion)
        kind.fileVersion = global.attribute("fileVersion").read<std::uint64_t>();
    kind.persistsFreeSpace = file.creationProperties().fileSpaceStrategy().persist;
    return kind;
}
