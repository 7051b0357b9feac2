#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

// The estimate of the time a processing stage still takes, made at each
// step of its progress bar: a running average of the duration of one step,
// times the number of steps left. Steps and range changes may come from
// several threads at once; the two fields of the estimate change together
// under one lock, and the remaining time is handed on outside it.
class RemainingTimeEstimate {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    // Receives each estimate, in milliseconds.
    using OnRemaining = std::function<void(std::int64_t)>;

    // The first step is measured from the construction.
    explicit RemainingTimeEstimate(OnRemaining onRemaining, Now now = &Clock::now);

    // After a range change of the bar: the next step is measured from now;
    // the average carries over.
    void restart();
    // After the bar advanced to `position` (a bar from its minimum to
    // `maximum`): folds the time since the previous step or range change into
    // the average, weighted as one step against `position` earlier ones, and
    // hands on (maximum - position) times the average. The time spent handing
    // it on falls outside every step.
    void step(int position, int maximum);

    double averageMilliseconds() const;

private:
    // Updates the average and returns the remaining time.
    std::int64_t estimate(int position, int maximum);

    OnRemaining m_onRemaining;
    Now m_now;
    mutable std::mutex m_mutex;
    Clock::time_point m_last;
    double m_averageMs = 0.0;
};
