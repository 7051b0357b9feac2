// Writing and reading a BINX file of 10,000 records (about 43 MB) against
// the disk's raw bandwidth in the same run: the same number of bytes
// written with large write calls and flushed to the disk, and read back.
// Every writer flushes to the disk (fsync) before its clock stops, so the
// figures compare disk writes, not page-cache copies; reads come from the
// page cache in both forms.

#include "recorderloader/binx/BINX_Data.h"
#include "recorderloader/binx/BINX_File.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t s_records = 10'000;

std::filesystem::path benchFolder() {
    return std::filesystem::temp_directory_path();
}

BINX_File tenThousandRecords() {
    BINX_File file;
    for (std::size_t i = 0; i < s_records; ++i) {
        auto record = std::make_unique<BINX_Data>();
        // Fills each record's curve with its own index, so the records are not identical copies.
        // The file then takes ownership of the record.
        record->record.stackCurve.fill(static_cast<float>(i));
        file.addData(std::move(record));
    }
    return file;
}

// Built on the first call and shared from then on, so the benchmarks write the same records
// without building them again.
const BINX_File& records() {
    static const BINX_File file = tenThousandRecords();
    return file;
}

// The first call writes the file; later calls only return its path. The read benchmarks and
// fileBytes() all depend on this one file.
const std::string& writtenPath() {
    static const std::string path = [] {
        const std::string written = (benchFolder() / "bench_records.binx").string();
        records().writeToFile(written, false, 0, -1, false);
        return written;
    }();
    return path;
}

// Opens the file again by its path because writeToFile hands out no descriptor. fsync acts on the
// file, so it also flushes data written through the earlier, closed descriptor.
void flushToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY);
    if (descriptor < 0 || fsync(descriptor) != 0)
        throw std::runtime_error("cannot flush " + path);
    close(descriptor);
}

// The size on disk is the byte count for all four benchmarks, which makes their throughputs
// directly comparable.
std::int64_t fileBytes() {
    return static_cast<std::int64_t>(std::filesystem::file_size(writtenPath()));
}

void BM_RawWrite(benchmark::State& state) {
    const std::string path = (benchFolder() / "bench_raw.bin").string();
    const std::vector<char> block(1 << 20, 'x');
    // Taken before the loop, so that creating the BINX file on first use is not timed.
    const std::int64_t total = fileBytes();
    for (auto _ : state) {
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (std::int64_t written = 0; written < total;) {
            // The last chunk is cut to what remains: a total of 2.5 MiB would be written as 1, 1
            // and 0.5 MiB.
            const auto chunk = static_cast<std::size_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(block.size()), total - written));
            if (write(descriptor, block.data(), chunk) != static_cast<ssize_t>(chunk))
                throw std::runtime_error("cannot write " + path);
            written += static_cast<std::int64_t>(chunk);
        }
        fsync(descriptor);
        close(descriptor);
    }
    state.SetBytesProcessed(state.iterations() * total);
    std::filesystem::remove(path);
}
// Uses wall-clock time, because waiting for the disk costs hardly any CPU time and would otherwise
// vanish from the result.
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawRead(benchmark::State& state) {
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        const int descriptor = open(writtenPath().c_str(), O_RDONLY);
        std::uint64_t sum = 0;
        ssize_t got = 0;
        // Adds the last byte of each block to a sum that DoNotOptimize keeps alive. The index is
        // valid because the loop body runs only for a positive count.
        while ((got = read(descriptor, block.data(), block.size())) > 0)
            sum += static_cast<unsigned char>(block[static_cast<std::size_t>(got) - 1]);
        close(descriptor);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BinxWrite(benchmark::State& state) {
    const std::string path = (benchFolder() / "bench_written.binx").string();
    for (auto _ : state) {
        records().writeToFile(path, false, 0, -1, false);
        // Inside the timed loop, to match the fsync of the raw write.
        flushToDisk(path);
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
    std::filesystem::remove(path);
}
BENCHMARK(BM_BinxWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BinxRead(benchmark::State& state) {
    for (auto _ : state) {
        // The constructor does the reading. The object lives for one iteration, so its destruction
        // is timed too.
        const BINX_File file(writtenPath());
        benchmark::DoNotOptimize(file.getResults().size());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes());
}
BENCHMARK(BM_BinxRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
