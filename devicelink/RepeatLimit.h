#pragma once

namespace devicelink {

// Counts the exchanges that had to be repeated in a row (a refused block or
// frame, a wrong echo, a failed write) and ends the operation with
// std::runtime_error "Port err. too many repeats" once TPortVirt::MAX_REPEATS
// of them follow each other.
class RepeatLimit {
public:
    void refused();
    void reset() { m_refused = 0; }

private:
    int m_refused = 0;
};

} // namespace devicelink
