#include "viewer/panes/core/graph/IVGraphFill.h"

#include "commonkit/ProgressWindow.h"
#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"
#include "signalcore/model/IV_Channel.h"
#include "viewer/panes/core/graph/ChartTime.h"
#include "viewer/panes/core/graph/CurveValues.h"
#include "viewer/panes/core/graph/ProgressTicker.h"
#include "viewer/panes/core/graph/SampleClock.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* s_context = "COmbrel2View::fillIVGraphThread";

constexpr StringEntry s_graphStrings[] = {
    {149, "IDS_CHANNEL", "Channel", ""},
    {225, "IDS_START_NUM", "Start n°", ""},
    {358, "IDS_FILL_GRAPH", "Fill graph", ""},
    {359, "IDS_FILL_IV_GRAPH", "Fill IV graph", ""},
};
// The texts are looked up by id in this table, so an id must name a single entry.
static_assert(hasUniqueIds(s_graphStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_graphStrings);
    }
};
// Constructing this object during static initialisation registers the texts; its constructor is
// its whole use.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// Samples visited between two looks at the cancel button.
constexpr std::uint64_t s_poll_interval = 4096;

// Thrown at a poll that finds the window cancelled.
struct FillStopped {};

void setUpProgress(ProgressWindow& window, AppLanguage language) {
    window.SetText(viewerText(language, findStringEntry(s_graphStrings, 358)) + "...");
    window.SetBarText(0, viewerText(language, findStringEntry(s_graphStrings, 359)));
    window.SetRange(0, 0, 100, 1);
    window.SetPos(0, 0);
    window.SetMarquee(0, true);
}

// A position past the end of the flags counts as unmarked, so a flag vector shorter than the
// samples is not read out of bounds.
bool ppsAt(const std::vector<bool>& pps, std::uint64_t position) {
    return position < pps.size() && pps[position];
}

// The passes of one fill, over a time window.
class GraphFill {
public:
    GraphFill(const IVGraphFillInput& input, const IVChannelReader& readChannel,
              ProgressWindow& window, IVGraphData& data, const HighPrecisionTime& first,
              const HighPrecisionTime& end)
        : m_input(input), m_read(readChannel), m_window(window), m_data(data), m_first(first),
          m_end(end),
          m_chart(ChartTime::of(input.enabledDateTimeMode, first, input.displayGmtOffset)) {}

    // False when a poll found the window cancelled.
    bool run() {
        // Only FillStopped is handled here. Exceptions from channels or filters pass through to
        // fillIVGraph, which logs them and reports the fill as cancelled.
        try {
            countPass();
            vPass();
            poll();
            iPass();
            return true;
        } catch (const FillStopped&) {
            return false;
        }
    }

private:
    void poll() const {
        if (m_window.IsCancelled()) {
            throw FillStopped{};
        }
    }
    // Polls at 0, 4096, 8192 and so on, so a window of 10000 samples is polled three times and
    // even a one-sample window once.
    void pollEvery(std::uint64_t sample) const {
        if (sample % s_poll_interval == 0) {
            poll();
        }
    }

    // Works from the bare device status alone, so nPoints is set before this fill reads any
    // samples. It also counts channels that vPass may later find unreadable and leave out.
    void countPass() {
        for (const IVGraphFillInput::Channels* channels :
             {&m_input.vChannels, &m_input.iChannels}) {
            for (const auto& [id, bare] : *channels) {
                poll();
                if (const auto status = bare->getBareDeviceStatus()) {
                    const SampleClock clock(*status);
                    // Keeps the maximum over both kinds: windows of 500, 1200 and 800 samples give
                    // 1200.
                    m_data.nPoints = std::max<std::uint64_t>(
                        m_data.nPoints, clock.window(clock.sampleCount(), m_first, m_end).size());
                }
            }
        }
    }

    // Turns a null channel or a missing device status into an exception, so that both take the
    // same path as a reader that throws. fillV and fillI rely on this when they dereference the
    // status.
    std::shared_ptr<const IV_Channel> read(std::uint64_t id) const {
        std::shared_ptr<const IV_Channel> channel = m_read(id);
        if (!channel || !channel->getDeviceStatus()) {
            throw std::runtime_error("no samples");
        }
        return channel;
    }

    void logUnreadable(std::uint64_t id, const std::exception& e) const {
        Journal::error() << s_context << " : get project channel (channel id = " << id
                         << ") : " << e.what() << std::endl;
    }

    // The index k advances only after a channel has been filled, which keeps the curve indexes
    // dense: for ids 3, 5 and 8 with 5 unreadable, 3 gets 0 and 8 gets 1.
    void vPass() {
        int k = 0;
        for (const auto& [id, bare] : m_input.vChannels) {
            poll();
            std::shared_ptr<const IV_Channel> channel;
            try {
                channel = read(id);
            } catch (const std::exception& e) {
                logUnreadable(id, e);
                continue;
            }
            // Written before the curve is filled and outside the try above: a filter failure in
            // fillV ends the whole fill instead of skipping this channel.
            m_data.vCurveIndex[id] = k;
            fillV(k, id, *channel);
            writeTitle(k, *bare, *channel);
            if (id == m_input.currentVChannel && m_input.vMarks) {
                poll();
                m_data.vWindow[k] = marksOf(*m_input.vMarks);
            }
            ++k;
        }
        // Set only after the last channel. A fill stopped earlier leaves the count at 0 although
        // vCurveIndex may already have entries.
        m_data.nVCurves = k;
    }

    void iPass() {
        int k = 0;
        for (const auto& [id, bare] : m_input.iChannels) {
            poll();
            std::shared_ptr<const IV_Channel> channel;
            try {
                channel = read(id);
            } catch (const std::exception& e) {
                logUnreadable(id, e);
                throw FillStopped{};
            }
            m_data.iCurveIndex[id] = k;
            fillI(k, id, *channel);
            if (id == m_input.currentIChannel && m_input.iMarks) {
                m_data.iWindow[k] = marksOf(*m_input.iMarks);
            }
            ++k;
        }
        m_data.nICurves = k;
    }

    // The drawn vectors of one curve; sp is null for a current channel.
    struct DrawnCurve {
        // These refer to entries of the data's maps, so points land there directly and a stopped
        // fill keeps those already pushed.
        std::vector<double>& time;
        std::vector<double>& wave;
        std::vector<double>& marks;
        std::vector<double>* sp;
        double ppsMark;
    };

    void fillV(int k, std::uint64_t id, const IV_Channel& channel) {
        const auto status = channel.getDeviceStatus();
        const SampleClock clock(*status);
        // Prepared over the whole channel, not just the time window, and without a poll: a cancel
        // during the filters is noticed only at the next poll.
        CurveValues curve = prepareVCurve(channel, id, clock, m_input);
        fillCurve(channel, status->getPPS(), clock, curve,
                  {m_data.vTime[k], m_data.vWave[k], m_data.vPps[k], &m_data.vSp[k], -1.0});
        // Moved only after fillCurve, which still reads the processed samples through curve.
        m_data.vFiltered[k] = std::move(curve.processed);
    }

    void fillI(int k, std::uint64_t id, const IV_Channel& channel) {
        const auto status = channel.getDeviceStatus();
        const SampleClock clock(*status);
        const CurveValues curve = prepareICurve(channel, id, clock, m_input);
        fillCurve(channel, status->getPPS(), clock, curve,
                  {m_data.iTime[k], m_data.iWave[k], m_data.iPps[k], nullptr, 1.0});
    }

    // Every sample of the channel inside the time window becomes one point.
    void fillCurve(const IV_Channel& channel, const std::vector<bool>& pps,
                   const SampleClock& clock, const CurveValues& curve, DrawnCurve drawn) const {
        const std::vector<double>& raw = channel.getData();
        // The window is cut from the drawable positions, so drawn() is never asked for a processed
        // sample that does not exist.
        const SampleWindow window = clock.window(curve.drawableCount(raw.size()), m_first, m_end);
        reserved(drawn.time, window);
        reserved(drawn.wave, window);
        reserved(drawn.marks, window);
        if (drawn.sp != nullptr) {
            reserved(*drawn.sp, window);
        }
        for (std::uint64_t pos = window.begin; pos < window.end; ++pos) {
            // Counted from the start of the window, so the first point always polls. The poll
            // comes before the pushes, so a stop leaves the vectors of this curve equally long.
            pollEvery(pos - window.begin);
            const HighPrecisionTime t = clock.time(pos);
            drawn.time.push_back(m_chart.x(t));
            drawn.wave.push_back(curve.drawn(raw, pos, t));
            drawn.marks.push_back(ppsAt(pps, pos) ? drawn.ppsMark : 0.0);
            if (drawn.sp != nullptr) {
                drawn.sp->push_back(curve.spAt(pos));
            }
        }
    }

    static std::vector<double>& reserved(std::vector<double>& values, const SampleWindow& window) {
        values.reserve(window.size());
        return values;
    }

    // Uses the same conversion as the points, so the marks lie on the curve's own x axis.
    std::pair<double, double> marksOf(const TimeSpan& span) const {
        return {m_chart.x(span.start), m_chart.x(span.stop)};
    }

    // Device name, start number and channel number, one a line.
    void writeTitle(int k, const BareIV_Channel& bare, const IV_Channel& channel) {
        // The title is stored only once it is complete. A failure is logged and leaves this curve
        // without a title, but the fill goes on.
        try {
            std::ostringstream title;
            if (const auto status = bare.getBareDeviceStatus()) {
                if (const auto device = status->getDevice()) {
                    title << device->getName() << '\n';
                }
                // Start and channel numbers are shown from 1: a stored start of 0 gives "Start
                // n°1" in English.
                title << text(findStringEntry(s_graphStrings, 225)) << status->getStart() + 1
                      << '\n';
            }
            title << text(findStringEntry(s_graphStrings, 149)) << ' ' << channel.getChannel() + 1;
            m_data.vTitle[k] = title.str();
        } catch (const std::exception& e) {
            Journal::error() << e.what() << std::endl;
        }
    }

    std::string text(const StringEntry& entry) const { return viewerText(m_input.language, entry); }

    // The first four members are references, so the arguments must outlive the object; fill uses
    // it as a temporary within a single expression.
    const IVGraphFillInput& m_input;
    const IVChannelReader& m_read;
    ProgressWindow& m_window;
    IVGraphData& m_data;
    const HighPrecisionTime m_first;
    const HighPrecisionTime m_end;
    const ChartTime m_chart;
};

// The fill's end code; throws what the channels and filters throw.
int fill(const IVGraphFillInput& input, const IVChannelReader& readChannel, ProgressWindow& window,
         IVGraphData& data) {
    setUpProgress(window, input.language);
    // Cleared before the reader is checked, so a fill without a reader leaves empty data and not
    // the curves of an earlier fill.
    data.clear();
    if (!readChannel) {
        return ProgressWindow::cancelledResult;
    }
    {
        // The block ends the ticker's life before fill returns, and so before fillIVGraph calls
        // OnFinish.
        const ProgressTicker ticker(window);
        TimerChrono timer;
        timer.start();
        // The short circuit matters: GraphFill is built, and both times dereferenced, only when
        // both are present.
        if (!input.firstTime || !input.endTime ||
            !GraphFill(input, readChannel, window, data, *input.firstTime, *input.endTime).run()) {
            return ProgressWindow::cancelledResult;
        }
        timer.stop();
        Journal::timer() << s_context << " : " << timer.toString() << std::endl;
    }
    // A cancel made after the last poll is still reported as cancelled, although the curves are
    // then complete.
    return window.IsCancelled() ? ProgressWindow::cancelledResult : ProgressWindow::doneResult;
}

} // namespace

void fillIVGraph(const IVGraphFillInput& input, const IVChannelReader& readChannel,
                 ProgressWindow& window, IVGraphData& data) {
    // Starts as cancelled, so an exception from fill needs no code of its own. Both handlers fall
    // through to the single OnFinish call, which comes last, when this function no longer writes
    // to the data.
    int code = ProgressWindow::cancelledResult;
    try {
        code = fill(input, readChannel, window, data);
    } catch (const std::exception& e) {
        Journal::error() << s_context << " : " << e.what() << std::endl;
    } catch (...) {
        Journal::error() << s_context << " : unknown exception" << std::endl;
    }
    window.OnFinish(code);
}
