/*
 * Turns timed GPS positions into a smooth path and finds where the recorder was at a time, or when
 * the path lay a given distance away. The constructor derives one speed and fits three splines
 * over a shared list of times. A distance query sizes a time bracket by that speed, shifts it
 * along the path until its far end is distant enough, then halves it.
 */
#include "projectstore/project/editing/ContinuousSurveyTrack.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Below this speed the track is taken as standing still.
constexpr double s_no_speed = std::numeric_limits<double>::epsilon();

double medianSpeed(const std::map<double, GeographicPoint>& points) {
    if (points.empty())
        return 0.0;
    std::set<double> speeds;
    for (auto early = points.begin(), later = std::next(early); later != points.end();
         early = later++) {
        const double speed = early->second.distance(later->second) / (later->first - early->first);
        // A NaN has no place in the ordering of a std::set, so it must be kept out before the
        // insert.
        if (!std::isnan(speed))
            speeds.insert(speed);
    }
    if (speeds.empty())
        return 0.0;
    // Equal speeds count once: 2, 2, 2 and 5 leave {2, 5}, and index 2 / 2 = 1 gives 5.
    return *std::next(speeds.begin(), static_cast<std::ptrdiff_t>(speeds.size() / 2));
}

} // namespace

ContinuousSurveyTrack::ContinuousSurveyTrack(const std::map<double, GeographicPoint>& points)
    : m_speed(medianSpeed(points)) {
    std::vector<double> times;
    std::vector<double> latitudes;
    std::vector<double> longitudes;
    std::vector<double> altitudes;
    for (const auto& [time, point] : points) {
        times.push_back(time);
        latitudes.push_back(point.latitude());
        longitudes.push_back(point.longitude());
        altitudes.push_back(point.altitude());
    }
    m_latitude = NaturalCubicSpline(times, latitudes);
    m_longitude = NaturalCubicSpline(times, longitudes);
    m_altitude = NaturalCubicSpline(times, altitudes);
}

GeographicPoint ContinuousSurveyTrack::positionAt(double time) const {
    return GeographicPoint(m_latitude.eval(time), m_longitude.eval(time), m_altitude.eval(time),
                           0.0);
}

std::optional<double> ContinuousSurveyTrack::timeAtDistance(double time, double step) const {
    const double distance = std::abs(step);
    if (m_speed < s_no_speed)
        throw std::logic_error("Divided by 0");
    const double shift = distance / m_speed;
    if (!std::isfinite(shift))
        return std::nullopt;
    // A positive step looks back in time: at time 100 and speed 2, step 10 starts with [95, 100]
    // and step -10 with [100, 105].
    const bool backwards = step > 0.0;
    double early = backwards ? time - shift : time;
    double late = backwards ? time : time + shift;
    const GeographicPoint origin = positionAt(time);
    if (!moveBracket(origin, distance, backwards ? -shift : shift, early, late))
        return std::nullopt;
    return bisect(origin, distance, backwards, early, late);
}

bool ContinuousSurveyTrack::moveBracket(const GeographicPoint& origin, double distance,
                                        double shift, double& early, double& late) const {
    double& far = shift < 0.0 ? early : late;
    for (std::size_t moves = 0; origin.distance(positionAt(far)) < distance; ++moves) {
        if (moves == s_max_bracket_moves)
            return false;
        // A shift below the time resolution there cannot take the bracket
        // any further: the crossing is as near as the times can tell.
        if (far + shift == far)
            return true;
        // Both ends move, so the near end takes the place of the old far end, which was still too
        // near; the crossing stays beyond it.
        early += shift;
        late += shift;
    }
    return true;
}

double ContinuousSurveyTrack::bisect(const GeographicPoint& origin, double distance, bool backwards,
                                     double early, double late) const {
    while (late - early > std::numeric_limits<double>::epsilon()) {
        const double middle = (early + late) / 2.0;
        // At large times neighbouring doubles lie further apart than the epsilon, so the middle
        // can round onto an end; without this exit the loop would not finish.
        if (!(early < middle && middle < late))
            break;
        const bool nearer = origin.distance(positionAt(middle)) < distance;
        // Looking back, a middle that is too near means an earlier crossing, so late moves;
        // looking forward it means a later one, so early moves.
        if (nearer == backwards)
            late = middle;
        else
            early = middle;
    }
    return (early + late) / 2.0;
}
