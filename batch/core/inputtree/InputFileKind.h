#pragma once

#include <string>

// The three branches of Duvid's input tree.
enum class InputBranch { Current, Voltage, Result };

// How the input tree files a path, by its extension.
enum class InputFileKind {
    Current, // ".iab", ".irw": Tarkel current recorder files
    Voltage, // ".vmn", ".vrw": Tarkel voltage files; ".jnr", ".vom" recordings
    Result,  // ".tmq", ".bin", ".binx": result files
    Project, // ".h5": listed by its content
    Ignored, // any other extension, or none
};

// The extension of the path's file name as std::filesystem takes it ("x."
// gives ".", ".profile" none), lower-cased with the global locale.
std::string lowerCaseExtension(const std::string& path);

// The kind of the path, by lowerCaseExtension.
InputFileKind inputFileKind(const std::string& path);

// The branch of a current, voltage or result file; std::invalid_argument
// for a project or an ignored kind.
InputBranch branchOf(InputFileKind kind);
