// The main of the benchmarks of code that logs. The Journal, once created,
// sends std::cout into its queue of messages, so the results are written
// through the stream buffer that std::cout had before anything logged, as
// plain text.

#include <benchmark/benchmark.h>
#include <iostream>

int main(int argc, char** argv) {
    std::ostream console(std::cout.rdbuf());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    reporter.SetOutputStream(&console);
    reporter.SetErrorStream(&console);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
