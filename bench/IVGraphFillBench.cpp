// Time of one fill of the IV graph's data over one hour at 1 kHz of an I
// channel and ten V channels (the generated survey of HourRecordings.h, held
// in memory), raw, in date-time mode and with the filtered displays on.

#include "bench/HourRecordings.h"
#include "signalcore/model/tests/FakeModel.h"
#include "viewer/panes/core/graph/IVGraphFill.h"
#include "viewer/panes/core/graph/tests/TickedProgressWindow.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <utility>

namespace {

// Times fillIVGraph on channels that are generated once and kept for the whole process. Each
// benchmark takes the common input from hourInput, switches on its display flags and hands it to
// fillHour, which runs the fill in the loop. The fill receives the channels in the input and also
// a reader that finds them by id, both backed by the same static map.
constexpr int s_hertz = 1000;

std::shared_ptr<fakes::FakeChannel> channelOf(const recordings::Recorder& recorder,
                                              std::vector<double> samples, std::vector<bool> pps,
                                              std::uint64_t number, bool isV) {
    // The status takes the sample count, so it must be made before the samples are moved into the
    // channel below.
    auto status =
        std::make_shared<fakes::FakeStatus>(std::make_shared<fakes::FakeDevice>(1, recorder.serial),
                                            recorder.start, recorder.sampleTime, samples.size());
    status->pps = std::move(pps);
    return std::make_shared<fakes::FakeChannel>(status, number, fakes::dipole(1.0, 2.0),
                                                std::move(samples), isV);
}

// The hour's channels by id: the I channel 1, the V channels 2 to 11.
const std::map<std::uint64_t, std::shared_ptr<fakes::FakeChannel>>& hourChannels() {
    // Generating 3600 * 1000 = 3.6 million samples for each of eleven channels is slow, so it
    // happens once, on the first call. The library may call a benchmark function several times to
    // settle its iteration count, and those calls reuse the map.
    static const auto channels = [] {
        const recordings::SurveySetup setup = hourrecordings::hourSetup(s_hertz, 1);
        recordings::Survey survey = recordings::generate(setup);
        std::map<std::uint64_t, std::shared_ptr<fakes::FakeChannel>> byId;
        byId[1] = channelOf(setup.currentRecorder, std::move(survey.current.samples),
                            survey.currentPps, 0, false);
        // The samples are moved, but the PPS flags are copied, because all V channels share one
        // recorder's flags. Index k = 0 gets id 2 and k = 9 gets id 11.
        for (std::size_t k = 0; k < survey.voltages.size(); ++k) {
            byId[2 + k] = channelOf(setup.voltageRecorder, std::move(survey.voltages[k].samples),
                                    survey.voltagePps, k, true);
        }
        return byId;
    }();
    return channels;
}

IVGraphFillInput hourInput() {
    IVGraphFillInput input;
    for (const auto& [id, channel] : hourChannels()) {
        (channel->getIsV() ? input.vChannels : input.iChannels)[id] = channel;
    }
    // Builds only the setup again, without samples, to read the start of the survey; the end is
    // derived from it one hour later.
    input.firstTime = hourrecordings::hourSetup(s_hertz, 1).injection.origin;
    input.endTime = *input.firstTime + HighPrecisionTime::s_second * 3600;
    input.currentVChannel = 2;
    input.currentIChannel = 1;
    input.displayGmtOffset = 3600;
    input.smoothingFilters = {{"MeanSmoothingFilter", 5}};
    return input;
}

IVChannelReader hourReader() {
    // Hands out shared pointers without copying samples. An id outside 1 to 11 makes at() throw.
    return
        [](std::uint64_t id) -> std::shared_ptr<const IV_Channel> { return hourChannels().at(id); };
}

void fillHour(benchmark::State& state, IVGraphFillInput input) {
    const IVChannelReader reader = hourReader();
    std::uint64_t points = 0;
    for (auto _ : state) {
        // Window and data are new in each iteration, so a fill never starts from the points of the
        // one before. Their construction and destruction are part of the measured time.
        TickedProgressWindow window;
        IVGraphData data;
        fillIVGraph(input, reader, window, data);
        points = data.nPoints;
        benchmark::DoNotOptimize(data);
    }
    state.counters["points"] = static_cast<double>(points);
}

void BM_FillRaw(benchmark::State& state) {
    fillHour(state, hourInput());
}

void BM_FillDateTime(benchmark::State& state) {
    IVGraphFillInput input = hourInput();
    input.enabledDateTimeMode = true;
    fillHour(state, input);
}

// Differs from the raw case only in the two flags; the smoothing filter is already in the common
// input.
void BM_FillFiltered(benchmark::State& state) {
    IVGraphFillInput input = hourInput();
    input.showFilterData = true;
    input.showFilterDataI = true;
    fillHour(state, input);
}

BENCHMARK(BM_FillRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDateTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFiltered)->Unit(benchmark::kMillisecond);

} // namespace
