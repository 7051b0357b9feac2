#pragma once

#include "viewer/shell/commands/display/FrameCommand.h"

#include <vector>

// The Export menu and the globe view: the raw samples of the current starts
// as CSV, at a path the user chooses (the project's name with the extension
// "csv" proposed); the images of the graphs; the electrodes in a globe
// viewer. The menu and the raw-data items need a current I or V channel,
// the stack and chargeability images a synchronised injection, the FFT
// image a current V channel.
std::vector<FrameCommand> exportCommands();
