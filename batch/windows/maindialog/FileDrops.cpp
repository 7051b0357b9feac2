/*
 * Turns a drag's data into local paths and decides which drops the input tree and the project box
 * take. Both decisions compare lower-cased extensions of plain path strings, so they need no
 * widget.
 */
#include "batch/windows/maindialog/FileDrops.h"

#include "batch/core/inputtree/InputFileKind.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace {

// Compared with a lower-cased extension, so an entry must be in lower case and keep its dot.
constexpr std::array<std::string_view, 9> s_tree_drag_extensions = {
    ".vmn", ".vrw", ".jnr", ".iab", ".irw", ".tmq", ".bin", ".h5", ".binx"};

bool isTreeDragFile(const std::string& file) {
    const std::string extension = lowerCaseExtension(file);
    return std::find(s_tree_drag_extensions.begin(), s_tree_drag_extensions.end(), extension) !=
           s_tree_drag_extensions.end();
}

} // namespace

std::vector<std::string> droppedLocalFiles(const QMimeData& data) {
    std::vector<std::string> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

bool treeTakesDrag(const std::vector<std::string>& files) {
    return std::any_of(files.begin(), files.end(), isTreeDragFile);
}

// Replaces the last extension of the file name alone: "/d/v1.2/survey.binx" gives
// "/d/v1.2/survey.h5", and a name without an extension gains ".h5".
std::string projectBoxText(const std::string& path) {
    return std::filesystem::path(path).replace_extension(".h5").string();
}

std::optional<std::string> projectBoxDropText(const std::vector<std::string>& files) {
    if (files.size() != 1)
        return std::nullopt;
    const std::string extension = lowerCaseExtension(files.front());
    if (extension != ".h5" && extension != ".binx")
        return std::nullopt;
    return projectBoxText(files.front());
}
