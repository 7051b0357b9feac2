#pragma once

#include "commonkit/Language.h"

#include <string>

class ProjectBareDeviceStatus;

// "Start (n°<index + 1>) <start time>", the time with milliseconds on the
// clock of the start's GMT offset.
std::string startLabel(AppLanguage language, const ProjectBareDeviceStatus& start);
