#pragma once

class ProjectFile;

// Whether one device of the project holds two electrodes at infinity (a
// raw value above Electrode::s_remote_limit) or two at raw position 0 (x,
// y, z and depth all 0). Locating the electrodes from a global grid puts
// each such group on one point, and the project then merges it into one
// electrode (ProjectFile::updateFromGlobal), A and B at infinity included.
bool hasMergeablePlaceholders(ProjectFile& project);
