#pragma once

class ProjectElectrode;
class ProjectFile;

// Places the electrode from its raw position, read as metres from the
// project's global origin (on the origin's hemisphere), sets its at-infinity
// flag from the raw values, and saves it.
void locateElectrodeFromRaw(const ProjectFile& project, ProjectElectrode& electrode);
