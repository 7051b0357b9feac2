#pragma once

#include "commonkit/Language.h"

#include <cstdint>
#include <memory>

class ProjectFile;
class ProjectProcessor;
class RunTally;

// The channels of a run: those of the matched I and V starts plus the
// channels with samples that overlap no channel of the other kind.
struct ChannelTotals {
    std::int64_t current = 0;
    std::int64_t voltage = 0;
};

// Counted from the processor's association and the project. When the project
// has no I or no V channel with samples, the unmatched channels are left
// out, and a run without I channels counts every V channel of the processor.
ChannelTotals countChannels(const ProjectProcessor& processor,
                            const std::shared_ptr<ProjectFile>& project);

// The figures of the counts section, all in 64 bits.
struct RunCounts {
    ChannelTotals channels;
    std::int64_t vStarts = 0;
    std::int64_t results = 0;
    std::int64_t notProcessed = 0;
    std::int64_t vUnmatched = 0;
    std::int64_t iUnmatched = 0;
    std::int64_t lostPps = 0;
    std::int64_t negativeRho = 0;
    std::int64_t negativeM = 0;
    // A run that the user cancelled: the pairs the processing handed back
    // of those it set out to process.
    bool cancelled = false;
    std::int64_t handled = 0;
    std::int64_t planned = 0;
};

RunCounts runCounts(const RunTally& tally, const ChannelTotals& channels);

// Writes the counts section: the report rule, for a cancelled run the line
// "Run cancelled by the user after N of M" (warning), the totals and
// processed points (success), then the PPS, negative rho and negative M
// lines (warning when not 0) and the not-processed line (error when not 0),
// each with its percentage (100 when its total is 0). A processed count is
// the kind's channels less its unmatched ones, 0 when more are unmatched
// than counted: the unmatched figures count starts as well as channels. The
// pairs a cancelled run never reached are neither processed V points nor
// measures left out of the total: they count as not processed.
void writeCounts(AppLanguage language, const RunCounts& counts);
