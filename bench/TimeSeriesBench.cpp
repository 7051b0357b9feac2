// Writing and reading one hour of ten channels sampled at 1 kHz (3.6e6
// rows of 88 bytes) as a start's "data": setData from a container and from
// vectors, getChannel for every channel and getChannels of all of them.
// Each runs on the chunks and filters of a time series (1000 rows, shuffle,
// deflate 9) and on the same chunks without filters, against plain POSIX
// writes and reads of a file of the same size in the same run. Writers
// flush to the disk (fsync) before their clock stops; reads come from the
// page cache in every form.

#include "platform/h5/CompoundType.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "projectstore/storage/TimeSeriesFiles.h"
#include "signalcore/model/SignalCoreContainer.h"
#include "testsupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t s_rows = 3'600'000;
constexpr std::uint64_t s_channels = 10;
constexpr std::uint64_t s_row_bytes = (s_channels + 1) * SignalCoreContainer::s_cell_size;
constexpr std::int64_t s_bytes = static_cast<std::int64_t>(s_rows * s_row_bytes);
constexpr std::uint64_t s_chunk_rows = 1000;

const std::filesystem::path& benchFolder() {
    static const testsupport::TemporaryDirectory folder;
    return folder.path();
}

std::vector<std::uint64_t> channelIndices() {
    std::vector<std::uint64_t> channels;
    for (std::uint64_t channel = 0; channel < s_channels; ++channel)
        channels.push_back(channel);
    return channels;
}

// Samples as a recorder gives them: a 2 s square wave of its own amplitude
// on each channel, with noise, quantised to the steps of a 24-bit
// converter over +-10 V; a PPS flag once a second.
struct Recording {
    std::vector<bool> pps;
    std::map<std::uint64_t, std::vector<double>> channels;
};

const Recording& recording() {
    static const Recording made = [] {
        std::mt19937_64 random(42);
        std::normal_distribution<double> noise(0.0, 0.002);
        const double step = 20.0 / double(1 << 24);
        Recording r;
        r.pps.resize(s_rows);
        for (std::uint64_t row = 0; row < s_rows; ++row)
            r.pps[row] = row % 1000 == 0;
        for (const std::uint64_t channel : channelIndices()) {
            std::vector<double>& values = r.channels[channel];
            values.resize(s_rows);
            const double amplitude = 0.1 * double(channel + 1);
            for (std::uint64_t row = 0; row < s_rows; ++row) {
                const double square = (row / 1000) % 2 == 0 ? amplitude : -amplitude;
                values[row] = std::round((square + noise(random)) / step) * step;
            }
        }
        return r;
    }();
    return made;
}

const SignalCoreContainer& container() {
    static const SignalCoreContainer made = [] {
        SignalCoreContainer c(s_rows, s_channels);
        for (std::uint64_t row = 0; row < s_rows; ++row) {
            c.setPPS(row, recording().pps[row]);
            for (std::uint64_t channel = 0; channel < s_channels; ++channel)
                c.setData(row, channel, recording().channels.at(channel)[row]);
        }
        return c;
    }();
    return made;
}

void flushToDisk(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY);
    if (descriptor < 0 || fsync(descriptor) != 0)
        throw std::runtime_error("cannot flush " + path.string());
    close(descriptor);
}

// The "data" of one start in a new file: as the library creates it, or on
// the same row type and chunks without filters.
ChannelDataTable newStart(h5::File& file, bool compressed) {
    h5::Group start = file.createGroup("timeseries/1");
    if (compressed)
        return createChannelDataTable(start, "data", channelIndices(), s_rows);
    std::vector<std::pair<std::string, h5::DataType>> members{{"pps", h5::DataType::boolean()}};
    for (const std::uint64_t channel : channelIndices())
        members.emplace_back("chan_" + std::to_string(channel), h5::DataType::float64());
    h5::DataSetCreationProperties creation;
    creation.setChunkRows(s_chunk_rows);
    h5::DataSetAccessProperties access;
    access.setChunkCache({0, 0, 1.0});
    start.createDataSet("data", h5::CompoundType::naturallyAligned(members),
                        h5::DataSpace::fixedRows(s_rows), creation, access);
    return openChannelDataTable(start, "data");
}

std::filesystem::path startPath(const std::string& name, bool compressed) {
    return benchFolder() / (name + (compressed ? "_deflate.h5" : "_plain.h5"));
}

template <class Write>
void writeStart(benchmark::State& state, const std::string& name, Write write) {
    const bool compressed = state.range(0) != 0;
    const std::filesystem::path path = startPath(name, compressed);
    for (auto _ : state) {
        std::filesystem::remove(path);
        {
            h5::File file = h5::File::create(path, projectFileCreationProperties());
            ChannelDataTable table = newStart(file, compressed);
            write(table);
            file.flush();
        }
        flushToDisk(path);
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
    state.SetLabel(compressed ? "shuffle + deflate 9" : "no filters");
    state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void BM_SetDataFromContainer(benchmark::State& state) {
    container();
    writeStart(state, "container", [](ChannelDataTable& table) { table.setData(container()); });
}
BENCHMARK(BM_SetDataFromContainer)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_SetDataFromVectors(benchmark::State& state) {
    recording();
    writeStart(state, "vectors", [](ChannelDataTable& table) {
        table.setData(recording().pps, recording().channels);
    });
}
BENCHMARK(BM_SetDataFromVectors)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// Reads the "data" that BM_SetDataFromContainer wrote through `read`.
template <class Read> void readStart(benchmark::State& state, Read read) {
    const bool compressed = state.range(0) != 0;
    const std::filesystem::path path = startPath("container", compressed);
    if (!std::filesystem::exists(path))
        state.SkipWithError("BM_SetDataFromContainer writes the file read here");
    for (auto _ : state) {
        const h5::File file = h5::File::open(path, h5::File::Access::ReadOnly);
        read(openChannelDataTable(file.group("timeseries/1"), "data"));
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
    state.SetLabel(compressed ? "shuffle + deflate 9" : "no filters");
}

// Every channel read alone, as getProjectChannel reads one.
void BM_GetChannelOfEveryChannel(benchmark::State& state) {
    readStart(state, [](const ChannelDataTable& table) {
        std::vector<double> samples;
        for (const std::uint64_t channel : channelIndices()) {
            table.getChannel(channel, samples);
            benchmark::DoNotOptimize(samples.back());
        }
    });
}
BENCHMARK(BM_GetChannelOfEveryChannel)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// Every channel read together, as the processing reads the V channels of a
// start: one pass over the chunks.
void BM_GetChannelsTogether(benchmark::State& state) {
    const std::vector<std::uint64_t> indices = channelIndices();
    const std::set<std::uint64_t> channels(indices.begin(), indices.end());
    readStart(state, [&](const ChannelDataTable& table) {
        const std::map<std::uint64_t, std::vector<double>> samples = table.getChannels(channels);
        benchmark::DoNotOptimize(samples.rbegin()->second.back());
    });
}
BENCHMARK(BM_GetChannelsTogether)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

const std::filesystem::path& rawPath() {
    static const std::filesystem::path path = benchFolder() / "raw.bin";
    return path;
}

// The container's bytes in blocks of one chunk of rows, then fsync.
void BM_RawWrite(benchmark::State& state) {
    const std::uint8_t* bytes = container().getData();
    constexpr std::uint64_t block = s_chunk_rows * s_row_bytes;
    for (auto _ : state) {
        const int descriptor = open(rawPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (descriptor < 0)
            throw std::runtime_error("cannot create " + rawPath().string());
        for (std::uint64_t offset = 0; offset < std::uint64_t(s_bytes); offset += block) {
            if (write(descriptor, bytes + offset, block) != static_cast<ssize_t>(block))
                throw std::runtime_error("cannot write " + rawPath().string());
        }
        if (fsync(descriptor) != 0)
            throw std::runtime_error("cannot flush " + rawPath().string());
        close(descriptor);
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RawRead(benchmark::State& state) {
    constexpr std::uint64_t block = s_chunk_rows * s_row_bytes;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(s_bytes));
    for (auto _ : state) {
        const int descriptor = open(rawPath().c_str(), O_RDONLY);
        if (descriptor < 0)
            throw std::runtime_error("cannot open " + rawPath().string());
        for (std::uint64_t offset = 0; offset < std::uint64_t(s_bytes); offset += block) {
            if (read(descriptor, bytes.data() + offset, block) != static_cast<ssize_t>(block))
                throw std::runtime_error("cannot read " + rawPath().string());
        }
        close(descriptor);
        benchmark::DoNotOptimize(bytes.back());
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
