#pragma once

#include "projectstore/project/processing/ProcessingTokens.h"

#include <functional>
#include <optional>

class ProjectProcessorProcessCallback;

// The three stages of one processing run. `input` gives the next V start
// to process, or nothing once every one was given.
struct ProcessingStages {
    std::function<std::optional<start_processing_data>()> input;
    std::function<start_processed_data(start_processing_data)> process;
    std::function<void(start_processed_data)> write;
};

// Runs the stages over every token: with an MT level of 2 or more as a
// oneTBB pipeline of that many tokens in flight on a thread of its own,
// input and write serial in order and process in parallel; below 2 one
// token after the other on the calling thread. Either way:
// - the input and the write stages never use the project at the same time;
// - the tokens of one V start are processed and written one at a time, as
//   the processing may move that start's time;
// - `callback.isCancelled` is polled (every 250 ms, or between tokens), and
//   a cancelled run stops feeding tokens and returns once those in flight
//   are done or dropped;
// - an exception of any stage ends the run and reaches the caller.
void runProcessing(const ProcessingStages& stages, unsigned mtLevel,
                   ProjectProcessorProcessCallback& callback);
