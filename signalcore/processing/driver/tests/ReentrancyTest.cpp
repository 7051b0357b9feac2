#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/driver/Processor.h"
#include "signalcore/processing/driver/tests/DriverRecordings.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using namespace drivertest;

constexpr int s_threads = 8;

// What a run leaves to compare: every result's values and the start time.
struct Outcome {
    std::vector<double> values;
    HighPrecisionTime startTime;
    bool operator==(const Outcome&) const = default;
};

// Distinct V starts (own statuses, own noise) against one I channel.
std::vector<Recording> vStarts() {
    std::vector<Recording> starts;
    for (int k = 0; k < s_threads; ++k) {
        Shape shape;
        shape.sequences = 2;
        shape.resistance = 1.0 + 0.25 * k;
        starts.emplace_back(shape);
    }
    return starts;
}

Outcome run(const Recording& recording, const std::shared_ptr<IV_Channel>& i,
            const Processor::Options& options) {
    SecondsSpy spy;
    Outcome outcome;
    for (const auto& [number, list] :
         Processor::processVStart(i, recording.model.voltageChannels, options, spy, noProgress()))
        for (const auto& result : list) {
            outcome.values.push_back(result->getResistance());
            outcome.values.push_back(result->getSpontaneousPotential());
            outcome.values.push_back(result->getIp(true));
        }
    outcome.startTime = recording.model.voltageStatus->getStartTime();
    return outcome;
}

// Copies of one option record share the detector, smoothing filter and
// extractor objects: the threads must still see the serial results, bit
// for bit.
TEST(ProcessVStartReentrancyTest, ParallelStartsGiveTheSerialResults) {
    const std::vector<Recording> serialStarts = vStarts();
    const std::vector<Recording> parallelStarts = vStarts();
    const auto i = serialStarts.front().model.currentChannel;
    const Processor::Options shared;
    std::vector<Outcome> serial;
    for (const Recording& recording : serialStarts)
        serial.push_back(run(recording, i, shared));
    std::vector<Outcome> parallel(s_threads);
    std::vector<std::thread> threads;
    for (int k = 0; k < s_threads; ++k)
        threads.emplace_back([&, k] {
            const Processor::Options copy = shared;
            parallel[k] = run(parallelStarts[k], i, copy);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int k = 0; k < s_threads; ++k) {
        EXPECT_FALSE(serial[k].values.empty()) << "start " << k;
        EXPECT_TRUE(parallel[k] == serial[k]) << "start " << k;
    }
}

} // namespace
