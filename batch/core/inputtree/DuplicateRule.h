#pragma once

#include "batch/core/inputtree/InputTreeItems.h"

#include <string>

// Whether the branch already lists the file of the path: the first of its
// items whose text is the same path, both taken without their extension
// (compared whole and case-sensitively, so "a.vmn" is not "ab.vmn"). When
// the listed item is the older form of the path's file, it is deleted with
// everything under it and the answer is false, so that the caller lists
// the path in its place: a raw current file (".irw") replaces its ".iab", a
// raw voltage file (".vrw") its ".vmn" or ".jnr", and a project (".h5") is
// always listed afresh. A branch of s_no_item lists nothing.
bool listsAlready(InputTreeItems& items, InputItemId branch, const std::string& path);
