/*
 * Defines constructor and destructor where both file classes are complete types, which the
 * unique_ptr members need to delete their objects.
 */
#include "viewer/shell/core/startup/ApplicationState.h"

#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"

ApplicationState::ApplicationState() = default;
ApplicationState::~ApplicationState() = default;
