#pragma once

#include "signalcore/processing/ProcessorOptions.h"

#include <cstdint>

// The settings of processing a whole project.
struct ProjectProcessorOptions {
    // What processing does with the results already stored for an (I
    // channel, V channel) pair. An interactive result is one of computation
    // type 4.
    enum Existing : std::uint32_t {
        // Pairs with any stored result are not processed.
        SkipComputed = 0,
        // The stored results stay; the new ones are added beside them.
        Append = 1,
        // The stored results are replaced by the new ones.
        Overwrite = 2,
        // Pairs with an interactive result are not processed; the others'
        // results are replaced.
        SkipInteractive = 3,
        // Pairs with a non-interactive result are not processed; the
        // others' (interactive) results are replaced.
        SkipNonInteractive = 4,
    };

    // The processing of one V start.
    Processor::Options options;
    Existing existing = SkipComputed;
    // Write a V start's row back when processing moved its start time.
    bool saveStartTimeOffsets = false;
    // Of the results of one V channel, only the one with the most stacks
    // stays not ignored.
    bool keepBestResultOnly = false;
};
