#pragma once

#include <string>

// What a path added to a project is read as, chosen by its extension.
enum class ImportFileKind {
    Project,         // ".h5": another project, merged
    JnrRecording,    // ".jnr"
    TarkelRecording, // ".vmn", ".iab"
    VomaRecording,   // ".vom"
    QvtRecording,    // ".qvt"
    TmqResults,      // ".tmq"
    BinResults,      // ".bin"
    BinxResults,     // ".binx"
    Unknown,         // any other extension, or none
};

// The extension of a path as the desktop shell finds it: from the last dot
// that follows the last separator and the last space, dot included; empty
// when there is none.
std::string shellExtension(const std::string& path);

// The kind of file of the path, by its shell extension compared without
// regard to (ASCII) case.
ImportFileKind importFileKind(const std::string& path);

// Whether the folder scan takes the file: its name's extension (from its last
// dot) is ".h5", ".vmn", ".iab", ".jnr" or ".vom", in any case.
bool isFolderScanFile(const std::string& fileName);
