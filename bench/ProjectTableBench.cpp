// Appending and reading 10^6 rows of the largest stored record (a result,
// 456 bytes) in a project file's results table, and reading one member of
// every row, against dd writing and reading a file of the same number of
// bytes in the same run. Writers flush to the disk (fsync, dd's
// conv=fsync) before their clock stops; reads come from the page cache in
// every form.

#include "platform/h5/CompoundType.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "projectstore/storage/ResultTable.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Measures writing and reading the same million rows through the project's table classes and
// through dd, so that the rates can be set side by side. The rows are built once in memory, and
// the two append benchmarks each write them to a file of their own in one shared folder. The two
// read benchmarks share a third file, made on first need by writtenPath. BM_DdRead reads the file
// that BM_DdWrite leaves, so it depends on that one having run before it, as the order of
// registration arranges.
constexpr std::uint64_t s_rows = 1'000'000;
constexpr std::int64_t s_bytes = static_cast<std::int64_t>(s_rows * sizeof(Project_Result_t));

// The static folder outlives the single benchmark, so a file written by one is still there for the
// next.
const std::filesystem::path& benchFolder() {
    static const testsupport::TemporaryDirectory folder;
    return folder.path();
}

// Results as the processing stores them: ids of channels, sample counts,
// and measured values in some of the doubles, zeros in the others.
const std::vector<Project_Result_t>& results() {
    // Built on the first call and then shared by reference; the fixed seed gives the same rows in
    // every run.
    static const std::vector<Project_Result_t> rows = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        std::vector<Project_Result_t> made(s_rows);
        for (std::uint64_t k = 0; k < s_rows; ++k) {
            Project_Result_t& r = made[k];
            r.ID = k + 1;
            r.VchanID = k % 4096;
            r.IchanID = k % 64;
            // The numbers come from one sequence, nine per row, so moving, adding or dropping a
            // draw changes the values of all that follow.
            r.Sp = value(random);
            r.Vdelay = 250;
            r.Vend = 3750;
            r.Mdelay = 20;
            r.pos.Vp = value(random);
            r.pos.In = value(random);
            r.pos.asc.M = value(random);
            r.pos.desc.M = value(random);
            r.neg.Vp = value(random);
            r.neg.In = value(random);
            r.neg.asc.M = value(random);
            r.neg.desc.M = value(random);
        }
        return made;
    }();
    return rows;
}

void flushToDisk(const std::filesystem::path& path) {
    // fsync acts on the file, not on the descriptor's own writes, so a fresh read-only descriptor
    // also flushes what HDF5 wrote through another.
    const int descriptor = open(path.c_str(), O_RDONLY);
    if (descriptor < 0 || fsync(descriptor) != 0)
        throw std::runtime_error("cannot flush " + path.string());
    close(descriptor);
}

// A new project file with an empty results table.
h5::File newResultsFile(const std::filesystem::path& path) {
    // Removing a missing file is no error, so the first iteration passes here too; later ones drop
    // the rows of the one before and start from an empty table.
    std::filesystem::remove(path);
    h5::File file = h5::File::create(path, projectFileCreationProperties());
    h5::Group group = file.createGroup("results");
    createResultTable(group, "results");
    return file;
}

const std::filesystem::path& writtenPath() {
    // The handles end with the lambda, before any reader opens the path.
    static const std::filesystem::path path = [] {
        const std::filesystem::path written = benchFolder() / "results.h5";
        h5::File file = newResultsFile(written);
        h5::DataSet rows = file.group("results").dataSet("results");
        appendRows<Project_Result_t>(rows, createResultType(), results());
        return written;
    }();
    return path;
}

void BM_AppendResultOneByOne(benchmark::State& state) {
    const std::filesystem::path path = benchFolder() / "one_by_one.h5";
    for (auto _ : state) {
        {
            // The inner block ends the file and table handles before flushToDisk, so that fsync
            // also covers anything written on closing.
            h5::File file = newResultsFile(path);
            ResultTable table = openResultTable(file.group("results"), "results");
            for (const Project_Result_t& result : results())
                table.appendResult(result);
            // Hands HDF5's buffers to the operating system only; the fsync below brings them to
            // the disk.
            file.flush();
        }
        flushToDisk(path);
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
    // Size of the file on disk, to be held against the 456 MB of bare rows that the byte rate
    // counts.
    state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_AppendResultOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_AppendResultRowsAtOnce(benchmark::State& state) {
    const std::filesystem::path path = benchFolder() / "at_once.h5";
    for (auto _ : state) {
        {
            h5::File file = newResultsFile(path);
            h5::DataSet rows = file.group("results").dataSet("results");
            // One call takes the whole vector, where BM_AppendResultOneByOne makes a million
            // calls.
            appendRows<Project_Result_t>(rows, createResultType(), results());
            file.flush();
        }
        flushToDisk(path);
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_AppendResultRowsAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ReadAllResults(benchmark::State& state) {
    // Makes the file before the clock starts; the calls inside the loop then only return its path.
    writtenPath();
    for (auto _ : state) {
        const h5::File file = h5::File::open(writtenPath(), h5::File::Access::ReadOnly);
        const ResultTable table = openResultTable(file.group("results"), "results");
        const std::vector<Project_Result_t> rows =
            table.dataSet().read<Project_Result_t>(0, s_rows, ResultTable::recordType());
        benchmark::DoNotOptimize(rows.back().neg.desc.M);
    }
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_ReadAllResults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

struct VChannelColumn {
    std::uint64_t VchanID;
};

void BM_ReadOneMember(benchmark::State& state) {
    // HDF5 pairs the members of a compound by name, so "VchanID" must match the stored member; the
    // offset and size describe VChannelColumn in memory.
    const h5::CompoundType column({{"VchanID", h5::DataType::uint64(), 0}}, sizeof(VChannelColumn));
    writtenPath();
    for (auto _ : state) {
        const h5::File file = h5::File::open(writtenPath(), h5::File::Access::ReadOnly);
        const h5::DataSet rows = file.group("results").dataSet("results");
        const std::vector<VChannelColumn> values = rows.read<VChannelColumn>(0, s_rows, column);
        benchmark::DoNotOptimize(values.back().VchanID);
    }
    // Counts whole rows, although only 8 of each 456 bytes are handed out, so the rate compares
    // with BM_ReadAllResults row for row.
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_ReadOneMember)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void runDd(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"dd"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const testsupport::ProgramOutput output = testsupport::runProgram(argv);
    if (output.exitCode != 0)
        throw std::runtime_error("dd failed: " + output.err);
}

// Only names the file; unlike writtenPath, it doesn't create it.
const std::string& rawPath() {
    static const std::string path = (benchFolder() / "raw.bin").string();
    return path;
}

// dd copies the same number of bytes in blocks of one result row count.
const std::string s_block_size = std::to_string(sizeof(Project_Result_t) * 1000);
// 1000 blocks of 456,000 bytes make the 456,000,000 of s_bytes. The division truncates, so s_rows
// must stay a multiple of 1000 for the sizes to agree.
const std::string s_block_count = std::to_string(s_rows / 1000);

void BM_DdWrite(benchmark::State& state) {
    for (auto _ : state)
        runDd({"if=/dev/zero", "of=" + rawPath(), "bs=" + s_block_size, "count=" + s_block_count,
               "conv=fsync"});
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_DdWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DdRead(benchmark::State& state) {
    // Without a count dd reads to the end of the file, so the length that BM_DdWrite wrote decides
    // how much is read.
    for (auto _ : state)
        runDd({"if=" + rawPath(), "of=/dev/null", "bs=" + s_block_size});
    state.SetBytesProcessed(state.iterations() * s_bytes);
}
BENCHMARK(BM_DdRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
