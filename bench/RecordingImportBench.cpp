// Importing the Tarkel recording of TarkelBenchRecording.h into a new
// project file: the reader, the device, start, electrode and channel rows,
// and the samples, overload and PPS flags written through HDF5 (shuffle
// and deflate). A second import of the same file into the same project,
// which finds everything stored and writes nothing, is measured too.
// Counter: bytes of recording per second.

#include "bench/TarkelBenchRecording.h"
#include "projectstore/project/file/ProjectFile.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "testsupport/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using tarkelbench::recordingPath;

void importRecording(ProjectFile& project) {
    IAB_VMN_File reader(recordingPath());
    project.copy(reader);
}

void countBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(recordingPath())));
}

void BM_ImportIntoNewProject(benchmark::State& state) {
    testsupport::TemporaryDirectory folder;
    std::uint64_t run = 0;
    for (auto _ : state) {
        ProjectFile project((folder.path() / ("survey" + std::to_string(run++) + ".h5")).string(),
                            false);
        importRecording(project);
        project.writeToDisk();
    }
    countBytes(state);
}
BENCHMARK(BM_ImportIntoNewProject)->Unit(benchmark::kMillisecond);

void BM_ImportAgain(benchmark::State& state) {
    testsupport::TemporaryDirectory folder;
    ProjectFile project((folder.path() / "survey.h5").string(), false);
    importRecording(project);
    for (auto _ : state)
        importRecording(project);
    countBytes(state);
}
BENCHMARK(BM_ImportAgain)->Unit(benchmark::kMillisecond);

} // namespace
