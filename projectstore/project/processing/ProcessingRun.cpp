#include "projectstore/project/processing/ProcessingRun.h"

#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"
#include "projectstore/storage/ChunkTeam.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_group.h>
#include <thread>

namespace {

constexpr std::chrono::milliseconds s_cancel_poll_period{250};

// One lock per V start, made on first use.
class VStartLocks {
public:
    std::shared_ptr<std::mutex> of(std::uint64_t statusId) {
        std::lock_guard guard(m_mutex);
        std::shared_ptr<std::mutex>& lock = m_locks[statusId];
        if (!lock)
            lock = std::make_shared<std::mutex>();
        return lock;
    }

    // Passes every lock once (see GuardedStages::settle).
    void settle() {
        std::lock_guard guard(m_mutex);
        for (const auto& [statusId, lock] : m_locks)
            std::lock_guard startGuard(*lock);
    }

private:
    std::mutex m_mutex;
    std::map<std::uint64_t, std::shared_ptr<std::mutex>> m_locks;
};

// The stages wrapped in the locks that keep them apart: one for the project,
// taken by the input and the write stages, and one per V start, taken by
// the process and the write stages. Each stage claims its core once it holds
// its locks, so that the teams that decode or deflate chunks for a stage
// take only the cores that no other stage works on.
class GuardedStages {
public:
    explicit GuardedStages(const ProcessingStages& stages) : m_stages(stages) {}

    std::optional<start_processing_data> input() {
        std::lock_guard project(m_project);
        const CoreClaim core;
        return m_stages.input();
    }

    start_processed_data process(start_processing_data token) {
        const std::shared_ptr<std::mutex> start = m_starts.of(token.vStart->getID());
        std::lock_guard startGuard(*start);
        const CoreClaim core;
        return m_stages.process(std::move(token));
    }

    void write(start_processed_data token) {
        std::lock_guard project(m_project);
        const std::shared_ptr<std::mutex> start = m_starts.of(token.vStart->getID());
        std::lock_guard startGuard(*start);
        const CoreClaim core;
        m_stages.write(std::move(token));
    }

    // Passes every lock of the stages once, in the stages' order. The stages'
    // threads are oneTBB's, which joins them inside its own library where the
    // thread sanitizer does not see; passing the locks orders, for it too,
    // what those threads last did under them before the pipeline's thread
    // goes on, also when the pipeline ends by a stage's exception.
    void settle() {
        std::lock_guard project(m_project);
        m_starts.settle();
    }

private:
    const ProcessingStages& m_stages;
    std::mutex m_project;
    VStartLocks m_starts;
};

void runSerially(GuardedStages& stages, ProjectProcessorProcessCallback& callback) {
    while (!callback.isCancelled()) {
        std::optional<start_processing_data> token = stages.input();
        if (!token)
            return;
        stages.write(stages.process(std::move(*token)));
    }
}

// The tokens between the stages of a pipeline, owned here: oneTBB passes
// only their addresses, and drops those of a cancelled or failed run, which
// go with the store. Its lock also orders every hand-over, in oneTBB's own
// threads, for the thread sanitizer, which does not see into oneTBB.
class TokensInFlight {
public:
    TokensInFlight() = default;
    TokensInFlight(const TokensInFlight&) = delete;
    TokensInFlight& operator=(const TokensInFlight&) = delete;
    ~TokensInFlight() {
        std::lock_guard guard(m_mutex);
        m_tokens.clear();
    }

    template <class Token> Token* handOver(Token token) {
        auto owned = std::make_shared<Token>(std::move(token));
        std::lock_guard guard(m_mutex);
        m_tokens.emplace(owned.get(), owned);
        return owned.get();
    }

    template <class Token> Token take(Token* at) {
        std::lock_guard guard(m_mutex);
        const auto node = m_tokens.extract(at);
        return std::move(*static_cast<Token*>(node.mapped().get()));
    }

    // Orders what a stage did before for whoever settles next.
    void settle() { std::lock_guard guard(m_mutex); }

private:
    std::mutex m_mutex;
    std::map<const void*, std::shared_ptr<void>> m_tokens;
};

// oneTBB hands the filters, built on the pipeline's thread, to its workers
// inside its own library. Each filter passes this lock before it reads what
// it holds, after the pipeline's thread passed it, which orders the hand-over
// for the thread sanitizer too.
void passFilterHandOver() {
    static std::mutex handOver;
    std::lock_guard guard(handOver);
}

void runPipeline(GuardedStages& stages, unsigned mtLevel,
                 oneapi::tbb::task_group_context& context) {
    using oneapi::tbb::filter_mode;
    using oneapi::tbb::make_filter;
    TokensInFlight tokens;
    const auto input = make_filter<void, start_processing_data*>(
        filter_mode::serial_in_order,
        [&](oneapi::tbb::flow_control& control) -> start_processing_data* {
            passFilterHandOver();
            std::optional<start_processing_data> token = stages.input();
            if (!token) {
                control.stop();
                tokens.settle();
                return nullptr;
            }
            return tokens.handOver(std::move(*token));
        });
    const auto process = make_filter<start_processing_data*, start_processed_data*>(
        filter_mode::parallel, [&](start_processing_data* token) {
            passFilterHandOver();
            return tokens.handOver(stages.process(tokens.take(token)));
        });
    const auto write = make_filter<start_processed_data*, void>(
        filter_mode::serial_in_order, [&](start_processed_data* token) {
            passFilterHandOver();
            stages.write(tokens.take(token));
            tokens.settle();
        });
    const auto filters = input & process & write;
    passFilterHandOver();
    struct SettleOnExit {
        GuardedStages& stages;
        ~SettleOnExit() { stages.settle(); }
    } settleOnExit{stages};
    oneapi::tbb::parallel_pipeline(mtLevel, filters, context);
}

// Runs the pipeline on a thread of its own while the calling thread polls
// the cancellation; the pipeline's exception is thrown again here.
void runInParallel(GuardedStages& stages, unsigned mtLevel,
                   ProjectProcessorProcessCallback& callback) {
    oneapi::tbb::task_group_context context;
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable finished;
    bool running = true;
    std::thread pipeline([&] {
        try {
            runPipeline(stages, mtLevel, context);
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard guard(mutex);
        running = false;
        finished.notify_all();
    });
    {
        std::unique_lock guard(mutex);
        while (running) {
            if (callback.isCancelled())
                context.cancel_group_execution();
            finished.wait_for(guard, s_cancel_poll_period, [&running] { return !running; });
        }
    }
    pipeline.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void runProcessing(const ProcessingStages& stages, unsigned mtLevel,
                   ProjectProcessorProcessCallback& callback) {
    GuardedStages guarded(stages);
    if (mtLevel < 2)
        runSerially(guarded, callback);
    else
        runInParallel(guarded, mtLevel, callback);
}
