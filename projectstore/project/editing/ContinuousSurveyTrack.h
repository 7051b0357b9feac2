#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "signalcore/filters/splines/NaturalCubicSpline.h"

#include <cstddef>
#include <map>
#include <optional>

// The path of a recorder that moves during a continuous survey, from its GPS
// positions at the start times of its recordings (seconds): natural cubic
// splines of latitude, longitude and altitude over time, and one speed, the
// median of the distinct speeds between consecutive positions.
class ContinuousSurveyTrack {
public:
    // How many times the search moves its bracket along the track before it
    // gives up: enough for a recorder that stood still for days between two
    // recordings, and a bound for a track that never gets far enough.
    static constexpr std::size_t s_max_bracket_moves = 1'000'000;

    // Time -> GPS position. Speeds that are not a number (a position
    // without altitude) are left out of the median.
    explicit ContinuousSurveyTrack(const std::map<double, GeographicPoint>& points);

    // Of the n distinct speeds in ascending order, the one at n / 2; 0
    // without any.
    double speed() const { return m_speed; }

    // The position at `time` (depth 0); outside the recorded times the
    // splines go on along their end lines.
    GeographicPoint positionAt(double time) const;

    // The time, before `time` for a positive `step` and after it otherwise,
    // at which the track lies at the straight-line distance |step| from its
    // position at `time`: the bracket of one step at the track speed is
    // moved until it holds that distance, then halved down to the time
    // resolution. A step too small for the time resolution gives `time`.
    // std::logic_error "Divided by 0" when the speed is below the double
    // epsilon; nothing when the distance is not reached within
    // s_max_bracket_moves moves, or when the step is not finite.
    std::optional<double> timeAtDistance(double time, double step) const;

private:
    // Moves the bracket [early, late] by `shift` until the distance of its
    // far end from `origin` is at least `distance`, or until the shift no
    // longer changes the far end; false after s_max_bracket_moves moves.
    bool moveBracket(const GeographicPoint& origin, double distance, double shift, double& early,
                     double& late) const;
    // Halves the bracket down to the time resolution, keeping the crossing
    // of `distance` inside; the far end is `early` when `backwards`.
    double bisect(const GeographicPoint& origin, double distance, bool backwards, double early,
                  double late) const;

    NaturalCubicSpline m_latitude;
    NaturalCubicSpline m_longitude;
    NaturalCubicSpline m_altitude;
    double m_speed = 0.0;
};
