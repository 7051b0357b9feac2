/*
 * Decides from a path's extension how a file is imported and whether a folder scan picks it up.
 * Both decisions lower the case of the extension and look it up in a fixed table, but they find it
 * differently: importFileKind takes whole paths through shellExtension, while isFolderScanFile
 * expects a bare file name.
 */
#include "viewer/document/importing/ImportExtension.h"

#include "commonkit/TextUtilities.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// Keys must be lower case and start with the dot, as they are compared with a lowered extension
// that includes it.
constexpr std::array<std::pair<std::string_view, ImportFileKind>, 9> s_extensionKinds = {{
    {".h5", ImportFileKind::Project},
    {".jnr", ImportFileKind::JnrRecording},
    {".vmn", ImportFileKind::TarkelRecording},
    {".iab", ImportFileKind::TarkelRecording},
    {".vom", ImportFileKind::VomaRecording},
    {".qvt", ImportFileKind::QvtRecording},
    {".tmq", ImportFileKind::TmqResults},
    {".bin", ImportFileKind::BinResults},
    {".binx", ImportFileKind::BinxResults},
}};

// Each of these also has a kind above; ".qvt", ".tmq", ".bin" and ".binx" are left out, so a
// folder scan passes over them.
constexpr std::array<std::string_view, 5> s_folderScanExtensions = {".h5", ".vmn", ".iab", ".jnr",
                                                                    ".vom"};

} // namespace

std::string shellExtension(const std::string& path) {
    std::string::size_type lastDot = std::string::npos;
    // A separator or space forgets the dot seen before it. "/data.v2/my run.JNR" gives ".JNR",
    // while "/data.v2/run" and "run.jnr old" give an empty string.
    for (std::string::size_type i = 0; i < path.size(); ++i) {
        if (path[i] == '.')
            lastDot = i;
        else if (path[i] == '/' || path[i] == '\\' || path[i] == ' ')
            lastDot = std::string::npos;
    }
    return lastDot == std::string::npos ? std::string() : path.substr(lastDot);
}

ImportFileKind importFileKind(const std::string& path) {
    const std::string extension = CommonKit::tolower(shellExtension(path));
    for (const auto& [known, kind] : s_extensionKinds) {
        if (extension == known)
            return kind;
    }
    return ImportFileKind::Unknown;
}

bool isFolderScanFile(const std::string& fileName) {
    const std::string::size_type lastDot = fileName.rfind('.');
    if (lastDot == std::string::npos)
        return false;
    const std::string extension = CommonKit::tolower(fileName.substr(lastDot));
    return std::ranges::find(s_folderScanExtensions, extension) != s_folderScanExtensions.end();
}
