#pragma once

// The largest OpenMP team on which a fitter evaluates its objective: 6
// unless changed. A fit takes fewer threads when its objective has too few
// terms to share; no team size changes its results. One process-wide
// setting; a caller that already runs many fits at once (a parallel
// pipeline) sets it to 1.
class FitterThreads {
public:
    static constexpr int s_default_team_size = 6;

    // Throws std::invalid_argument "the fitter team size must be at least 1"
    // for a size below 1.
    static void setTeamSize(int threads);
    static int teamSize();
};
