#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

// The re-synchronisation switch over the type of process of the setup in
// use. Any other type becomes the re-synchronisation (not saved as a
// configuration change); the re-synchronisation becomes "no
// synchronisation" only with a document that has a current I channel, and
// is saved. The active document then synchronises its pair again.
//
// Its update rule needs a document with a current V channel. Without usable
// I data (a synchronised injection of a V channel alone, or no current I
// channel) the switch is disabled, and "no synchronisation" is turned into
// the re-synchronisation and saved, since a V channel alone can only be
// re-synchronised.
FrameCommand resynchronisationCommand();
