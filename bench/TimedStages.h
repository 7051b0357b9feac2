#pragma once

// The stages of one processing run on the calling thread, each wrapped by a
// stopwatch of a clock (the steady clock, or the CPU time of the whole
// process) that adds its seconds to a StageTimes.

#include "projectstore/project/processing/ProcessingRun.h"
#include "projectstore/project/processing/StartTasks.h"
#include "projectstore/project/processing/WriteResultsTask.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <utility>

namespace timedstages {

using Clock = std::chrono::steady_clock;

// The CPU time of every thread of the process: on a loaded machine, the
// work done whatever the time the process waited for a core.
struct ProcessCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ProcessCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + duration(time.tv_nsec));
    }
};

template <class StageClock = Clock> double secondsSince(typename StageClock::time_point begin) {
    return std::chrono::duration<double>(StageClock::now() - begin).count();
}

// The seconds that each stage of one run took.
struct StageTimes {
    double input = 0.0;
    double process = 0.0;
    double write = 0.0;
};

template <class StageClock = Clock>
ProcessingStages timedStages(input_start_task& input, const process_start_task& process,
                             write_start_task& write, StageTimes& times) {
    return {.input = [&]() -> std::optional<start_processing_data> {
                const auto begin = StageClock::now();
                start_processing_data token = input();
                times.input += secondsSince<StageClock>(begin);
                if (input.isEnd())
                    return std::nullopt;
                return token;
            },
            .process =
                [&](start_processing_data token) {
                    const auto begin = StageClock::now();
                    start_processed_data processed = process(std::move(token));
                    prepareResults(processed, write.preparer());
                    times.process += secondsSince<StageClock>(begin);
                    return processed;
                },
            .write =
                [&](start_processed_data token) {
                    const auto begin = StageClock::now();
                    write(std::move(token));
                    times.write += secondsSince<StageClock>(begin);
                }};
}

} // namespace timedstages
