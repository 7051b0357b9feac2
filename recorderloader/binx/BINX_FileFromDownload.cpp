/*
 * Builds a BINX file from the two measure lists of an Orvex download. The constructors lead to the
 * one that takes both lists, which runs them through the same conversion loop, timed measures
 * first, and then refreshes the result view. The loop's answer tells a cancellation from other
 * endings, and a cancellation is what keeps the second list from being started.
 */
#include "journal/Journal.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"

#include <algorithm>
#include <limits>

namespace {

using Records = std::vector<std::unique_ptr<BINX_Data>>;

// Appends the records built from the measures in order. Stops at a
// cancellation, answering true, and at a measure that cannot be converted,
// leaving out the measures after it.
template <class Measure, class Build>
bool appendConverted(Records& records, const std::vector<Measure>& measures,
                     ProgressCallback& progress, Build build) {
    for (std::size_t position = 0; position < measures.size(); ++position) {
        if (progress.IsCancelled())
            return true;
        try {
            // If the conversion throws, nothing has been appended, so the list holds just the
            // finished records.
            records.push_back(build(measures[position]));
        } catch (const std::exception& error) {
            Journal::warning() << "measure " << position << " not converted: " << error.what()
                               << std::endl;
            // False also stands for a failed conversion, so the caller still goes on to the next
            // list.
            return false;
        }
        // A cancellation may arrive during the conversion; the record is kept, but the bar no
        // longer moves.
        if (!progress.IsCancelled())
            progress.Step();
    }
    return false;
}

// The bar takes an int, so a larger count is capped at the greatest int instead of turning
// negative.
int barLength(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

} // namespace

BINX_File::BINX_File(const SamrelOrvex_File& download) : BINX_File() {
    // The callback has to exist before the conversion starts, so a temporary file is built with it
    // and then moved into this one.
    DummyProgressCallback progress;
    *this = BINX_File(download, progress);
}

BINX_File::BINX_File(const SamrelOrvex_File& download, ProgressCallback& progress)
    : BINX_File(download.getZMeasures(), download.getMeasures(), progress) {}

BINX_File::BINX_File(const std::vector<orvex::TZMeasure>& zMeasures,
                     const std::vector<orvex::TMeasure>& measures, ProgressCallback& progress)
    : BINX_File() {
    progress.SetBarText(static_cast<unsigned int>(Result_Reader::s_reading_file_text_id));
    progress.SetPos(0);
    progress.SetRange(0, barLength(zMeasures.size() + measures.size()), 1);
    const bool cancelled =
        appendConverted(m_tab_measure, zMeasures, progress, [](const orvex::TZMeasure& measure) {
            // The time is handed over separately because this measure type carries one; the other
            // list's type is converted without it.
            return std::make_unique<BINX_Data>(measure, HighPrecisionTime(measure.time, 0));
        });
    if (!cancelled)
        appendConverted(m_tab_measure, measures, progress, [](const orvex::TMeasure& measure) {
            return std::make_unique<BINX_Data>(measure);
        });
    refreshResults();
}
