#include "journal/Journal.h"

#include <benchmark/benchmark.h>

// One log statement and the drain of its message, from one thread and from
// several at once (the cost of the severity and queue locks).
static void BM_LogStatement(benchmark::State& state) {
    Journal* journal = Journal::getInstance();
    int i = 0;
    for (auto _ : state) {
        Journal::info() << "stack " << ++i << " processed" << std::endl;
        if (state.thread_index() == 0 && i % 1024 == 0) {
            while (journal->has_log()) {
                benchmark::DoNotOptimize(journal->pop_log());
            }
        }
    }
}
BENCHMARK(BM_LogStatement)->Threads(1)->Threads(4)->Threads(16);
