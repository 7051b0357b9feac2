#pragma once

#include <cstdint>
#include <string>

// What is found at the path of a project file, looked at read-only.
struct ProjectFileKind {
    enum class State {
        Absent,  // no file: a new project is made there
        Empty,   // an HDF5 file without any object: made a new project too
        Project, // the seven root objects of a project
        Foreign, // HDF5 objects, none of them a project's
        Partial, // some of the seven root objects only
    };

    State state = State::Absent;
    // For a project: its "fileVersion"; 0 also for a file from before the
    // versions, told apart by hasFileVersion.
    std::uint64_t fileVersion = 0;
    bool hasFileVersion = false;
    // For a project: whether the file persists its free space, as project
    // files made before ProjectFileLayout.h's current settings do.
    bool persistsFreeSpace = false;
};

// Throws the HDF5 layer's exception for a file that is there but is no HDF5
// file. Opens the file read-only, without HDF5's own lock (the caller holds
// a ProjectLock on it), and changes nothing.
ProjectFileKind inspectProjectFile(const std::string& path);
