// Reading the Tarkel recording of TarkelBenchRecording.h against a plain
// sequential read of the same file in the same run, both from the page
// cache. Counters: bytes/s,
// and for the reader the heap it keeps per byte of file ("heap_per_byte")
// and the peak of the heap during the read per byte of file
// ("peak_per_byte").

#include "bench/TarkelBenchRecording.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using tarkelbench::recordingPath;
using tarkelbench::s_channels;

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

void countBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(recordingPath())));
}

void BM_PlainSequentialRead(benchmark::State& state) {
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::FILE* file = std::fopen(recordingPath().c_str(), "rb");
        std::uint64_t sum = 0;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
            sum += static_cast<unsigned char>(buffer[got - 1]);
        std::fclose(file);
        benchmark::DoNotOptimize(sum);
    }
    countBytes(state);
}
BENCHMARK(BM_PlainSequentialRead)->Unit(benchmark::kMillisecond);

// A progress callback that samples the heap at every step (every 100 pages).
class HeapPeak : public DummyProgressCallback {
public:
    explicit HeapPeak(std::size_t base) : m_base(base) {}
    void Step() override { m_peak = std::max(m_peak, heapInUse() - m_base); }
    std::size_t peak() const { return m_peak; }

private:
    std::size_t m_base;
    std::size_t m_peak = 0;
};

void BM_TarkelRead(benchmark::State& state) {
    const double fileBytes = static_cast<double>(std::filesystem::file_size(recordingPath()));
    double kept = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        HeapPeak progress(before);
        IAB_VMN_File reader(recordingPath(), progress);
        kept = static_cast<double>(heapInUse() - before);
        peak = static_cast<double>(std::max(progress.peak(), heapInUse() - before));
        benchmark::DoNotOptimize(reader.getNsample(0));
    }
    countBytes(state);
    state.counters["heap_per_byte"] = kept / fileBytes;
    state.counters["peak_per_byte"] = peak / fileBytes;
}
BENCHMARK(BM_TarkelRead)->Unit(benchmark::kMillisecond);

// The read and every channel's samples handed out as doubles.
void BM_TarkelReadAndFill(benchmark::State& state) {
    std::vector<double> values;
    for (auto _ : state) {
        IAB_VMN_File reader(recordingPath());
        for (std::uint64_t c = 0; c < s_channels; ++c) {
            reader.fillData(0, c, values);
            benchmark::DoNotOptimize(values.data());
        }
    }
    countBytes(state);
}
BENCHMARK(BM_TarkelReadAndFill)->Unit(benchmark::kMillisecond);

} // namespace
