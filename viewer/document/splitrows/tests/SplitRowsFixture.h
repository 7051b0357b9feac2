#pragma once

#include "viewer/document/splitrows/SplitDateTimeRowModel.h"
#include "viewer/document/splitrows/SplitSecondRowModel.h"

#include <map>
#include <memory>
#include <string>

namespace splitrowstests {

// The document's split list as the callbacks leave it, with the removals
// that found no entry.
struct MirroredList {
    std::map<HighPrecisionTime, bool> entries;
    int missedRemovals = 0;
    int removeAllCalls = 0;

    // The lambdas keep a pointer to this object, so it must outlive the model and stay where it
    // is. Adding and keeping both overwrite the flag under the time; removing an unknown time is
    // counted instead of ignored.
    SplitRowCallbacks callbacks() {
        return {[this](const HighPrecisionTime& time, bool keep, bool) { entries[time] = keep; },
                [this] {
                    entries.clear();
                    ++removeAllCalls;
                },
                [this](const HighPrecisionTime& time, bool keep, bool) { entries[time] = keep; },
                [this](const HighPrecisionTime& time, bool) {
                    if (entries.erase(time) == 0)
                        ++missedRemovals;
                }};
    }
};

enum class Kind { DateTime, Seconds };

inline std::string kindName(Kind kind) {
    return kind == Kind::DateTime ? "DateTime" : "Seconds";
}

inline std::unique_ptr<SplitRowModel> makeModel(Kind kind, MirroredList& list) {
    if (kind == Kind::DateTime)
        return std::make_unique<SplitDateTimeRowModel>(list.callbacks());
    return std::make_unique<SplitSecondRowModel>(list.callbacks());
}

inline HighPrecisionTime at(std::int64_t seconds, std::int64_t nanoseconds = 0) {
    return HighPrecisionTime(seconds, nanoseconds);
}

// 2023-11-14 22:13:20 UTC, a quarter of a microsecond later.
inline const HighPrecisionTime s_lower = at(1'700'000'000, 250);
inline const HighPrecisionTime s_upper = s_lower + HighPrecisionTime(3600, 0);

} // namespace splitrowstests
