// Reading a Tarkel recording of 100,000 pages (3 channels, 32 records a
// page: 3.2 million samples, 52.8 MB) against a plain sequential read of the
// same file in the same run. Both read from the page cache (the file is
// written, and so cached, before the first measurement). Counters: bytes/s,
// and for the reader the heap it keeps per byte of file ("heap_per_byte")
// and the peak of the heap during the read per byte of file
// ("peak_per_byte").

#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t s_pages = 100'000;
constexpr std::size_t s_channels = 3;
constexpr std::size_t s_records_per_page = 128 / (s_channels + 1);

std::string writeRecording() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarkel_bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "vp12-3456@010224_235959.vmn";
    std::ofstream out(path, std::ios::binary);
    testsupport::TarkelHeaderPage header;
    header.channelCount = s_channels;
    out << testsupport::encodeTarkelHeaderPage(header);
    testsupport::TarkelDataPage page;
    for (std::size_t p = 0; p + 1 < s_pages; ++p) {
        page.records = testsupport::countingTarkelRecords(
            static_cast<std::uint32_t>(p * s_records_per_page), s_records_per_page, s_channels);
        out << testsupport::encodeTarkelDataPage(page);
    }
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    return path.string();
}

const std::string& recordingPath() {
    static const std::string path = writeRecording();
    return path;
}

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
