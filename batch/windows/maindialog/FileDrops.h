#pragma once

#include <optional>
#include <string>
#include <vector>

class QMimeData;

// The local files of a drag, in their order, each path whole; a drag
// without files, and every address that is not a local file, give none.
std::vector<std::string> droppedLocalFiles(const QMimeData& data);

// Whether the input tree takes a drag: at least one of the files is a
// recording, a result file or a project (".vmn", ".vrw", ".jnr", ".iab",
// ".irw", ".tmq", ".bin", ".h5", ".binx", in any letter case). A drop then
// hands every file to the tree, which decides file by file.
bool treeTakesDrag(const std::vector<std::string>& files);

// The project path as its box shows it: the extension replaced by ".h5".
std::string projectBoxText(const std::string& path);

// What a drop on the project path box shows: for exactly one project or
// BINX file (".h5" or ".binx", in any letter case), the path as a project
// path (projectBoxText), so that a dropped BINX file names its project;
// nothing for anything else.
std::optional<std::string> projectBoxDropText(const std::vector<std::string>& files);
