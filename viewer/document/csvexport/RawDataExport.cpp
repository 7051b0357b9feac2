/*
 * Writes the selected current and voltage starts of the open project to one CSV file while a
 * progress window runs. exportRawData starts the run and shows its outcome; exportRawDataThread
 * turns exceptions into a failure text, and writeRawData reads the starts, writes the header,
 * loads the samples and then writes the rows. The voltage samples set the rows, and the current
 * values are looked up for the instant of each row. The failure text goes back through a string
 * that exportRawData owns.
 */
#include "journal/Journal.h"
#include "viewer/document/csvexport/CsvExportTexts.h"
#include "viewer/document/csvexport/CurrentSampleSearch.h"
#include "viewer/document/csvexport/RawDataHeader.h"
#include "viewer/document/csvexport/RawDataStart.h"
#include "viewer/document/csvexport/ReplacingOutputFile.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <cstddef>
#include <exception>
#include <iomanip>
#include <optional>
#include <ostream>

namespace {

// The constructor registers the texts while the statics are set up. The table is constexpr, so it
// is ready whatever the order of the statics.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_csvExportStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// The sample bar's label, which the viewer's string table does not hold.
constexpr const char* s_sample_bar_text = "Sample";

// Every line of the file ends with CR LF, as the files of this export always
// have.
constexpr const char* s_line_end = "\r\n";

// Serves both when no project is open and when neither start has a channel.
constexpr const char* s_no_channel = "the current I and V starts have no channel";

ProgressRequest progressRequest(AppLanguage language) {
    return {viewerText(language, findStringEntry(s_csvExportStrings, 142)) + "...", 1,
            viewerText(language, findStringEntry(s_csvExportStrings, 29))};
}

// The PPS flag and the channels' values of the current sample that matches,
// or "0" and 0.00 for each channel without a match. False when cancelled.
bool writeCurrentFields(std::ostream& out, const RawDataStart& current,
                        std::optional<std::size_t> match, const ProgressWindow& window) {
    // The search returns none for a cancel as well as for a missing match. Without this test a
    // cancelled search would be written as zeros.
    if (window.IsCancelled()) {
        return false;
    }
    // The precision stays on the stream, and the voltage fields leave it at 3, so it is set again
    // for each row.
    out << ';' << (match && current.pps.at(*match) ? '1' : '0') << std::setprecision(2);
    for (const std::vector<double>& samples : current.samples) {
        if (window.IsCancelled()) {
            return false;
        }
        out << ';' << (match ? samples.at(*match) : 0.0);
    }
    return true;
}

// The PPS flag and the channels' values of voltage sample k. False when
// cancelled.
bool writeVoltageFields(std::ostream& out, const RawDataStart& voltage, std::size_t k,
                        const ProgressWindow& window) {
    out << ';' << (voltage.pps[k] ? '1' : '0') << std::setprecision(3);
    for (const std::vector<double>& samples : voltage.samples) {
        if (window.IsCancelled()) {
            return false;
        }
        // A channel with fewer samples than its start has PPS flags makes at() throw, which ends
        // the export as a failure.
        out << ';' << samples.at(k);
    }
    return true;
}

// One row per voltage sample, bar 0 stepped every 10 rows. False when
// cancelled.
bool writeRows(std::ostream& out, const RawDataStart& current, const RawDataStart& voltage,
               ProgressWindow& window) {
    CurrentSampleSearch search(current.startTime, current.sampleTime, current.pps.size());
    HighPrecisionTime instant = voltage.startTime;
    for (std::size_t k = 0; k < voltage.pps.size(); ++k, instant += voltage.sampleTime) {
        if (window.IsCancelled()) {
            return false;
        }
        // The date is given on the voltage unit's clock. The milliseconds are not padded:
        // 22:13:21.010 is written as "22:13:21;10".
        out << instant.getDateTime(voltage.gmtOffset, 0) << ';' << instant.get_milliseconds();
        // Without current channels neither the search nor the fields are needed, and the header
        // leaves out the same columns.
        if (!current.channelIds.empty() &&
            !writeCurrentFields(out, current, search.find(instant, window), window)) {
            return false;
        }
        if (!voltage.channelIds.empty() && !writeVoltageFields(out, voltage, k, window)) {
            return false;
        }
        out << s_line_end;
        // The 10 goes with the last argument of SetRange in writeRawData: 25 rows step the bar at
        // rows 0, 10 and 20.
        if (k % 10 == 0) {
            out.flush();
            window.StepIt(0);
        }
    }
    return true;
}

// The bar's range is the number of channels, as loadRawDataSamples steps once for each: one
// current and two voltage channels give 0 to 3.
void loadSamples(ProjectFile& project, RawDataStart& current, RawDataStart& voltage,
                 ProgressWindow& window, AppLanguage language) {
    window.SetBarText(0, viewerText(language, findStringEntry(s_csvExportStrings, 152)));
    window.SetRange(0, 0, static_cast<int>(voltage.channelIds.size() + current.channelIds.size()),
                    1);
    window.SetPos(0, 0);
    loadRawDataSamples(project, voltage, window);
    loadRawDataSamples(project, current, window);
}

// Writes the file and ends the window; *failure as exportRawDataThread.
void writeRawData(COmbrel2Doc& document, const std::string& path, ProgressWindow& window,
                  std::string& failure) {
    const AppLanguage language = document.context().app.language;
    window.SetText(viewerText(language, findStringEntry(s_csvExportStrings, 150)) + "...");
    ProjectFile& project = *document.projectFile;
    RawDataStart current = readRawDataStart(project, document.currentIStart);
    RawDataStart voltage = readRawDataStart(project, document.currentVStart);
    if (current.channelIds.empty() && voltage.channelIds.empty()) {
        failure = s_no_channel;
        window.OnFinish(ProgressWindow::cancelledResult);
        return;
    }
    // Every return or exception before commit leaves the target as it was, since the destructor
    // removes the new file.
    ReplacingOutputFile file(path);
    if (!file.isOpen()) {
        Journal::error() << "Cannot open file : " << path << std::endl;
        window.OnFinish(ProgressWindow::cancelledResult);
        return;
    }
    file.stream() << std::fixed << rawDataHeader(current.numbers, voltage.numbers) << s_line_end;
    loadSamples(project, current, voltage, window, language);
    window.SetBarText(0, s_sample_bar_text);
    window.SetRange(0, 0, static_cast<int>(voltage.pps.size()), 10);
    window.SetPos(0, 0);
    // A cancel while the samples load is first noticed here: by writeRows at its first row or,
    // when there is no voltage sample and so no row, by the second test.
    if (!writeRows(file.stream(), current, voltage, window) || window.IsCancelled()) {
        window.OnFinish(ProgressWindow::cancelledResult);
        return;
    }
    const std::string error = file.commit();
    if (!error.empty()) {
        Journal::error() << "Cannot write file : " << path << " : " << error << std::endl;
        window.OnFinish(ProgressWindow::cancelledResult);
        return;
    }
    window.OnFinish(ProgressWindow::doneResult);
}

} // namespace

void COmbrel2Doc::exportRawData(const std::string& path) {
    const AppLanguage language = context().app.language;
    std::string failure;
    bool cancelled = false;
    // A failed export and a cancelled one both end with cancelledResult, so the window's own flag
    // is kept to tell them apart.
    const int code = context().progress.run(progressRequest(language), [&](ProgressWindow& window) {
        exportRawDataThread(path, window, &failure);
        cancelled = window.IsCancelled();
    });
    // A finished export names its path and a failed one gives the cause if the text is set; after
    // a cancel nothing is shown.
    if (code != ProgressWindow::cancelledResult) {
        context().prompt.showMessage(
            viewerText(language, findStringEntry(s_csvExportStrings, 147)) + " : " + path + ".",
            MessageIcon::Information);
    } else if (!cancelled) {
        context().prompt.showMessage(
            viewerText(language, findStringEntry(s_csvExportStrings, 146)) +
                (failure.empty() ? "." : " : " + failure),
            MessageIcon::Error);
    }
}

void COmbrel2Doc::exportRawDataThread(const std::string& path, ProgressWindow& window,
                                      std::string* failure) {
    if (!projectFile) {
        *failure = s_no_channel;
        window.OnFinish(ProgressWindow::cancelledResult);
        return;
    }
    // When the handler runs, unwinding has already destroyed the output file object, so the
    // unfinished file is handled before the window ends.
    try {
        writeRawData(*this, path, window, *failure);
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::exportRawDataThread : " << error.what() << std::endl;
        *failure = error.what();
        window.OnFinish(ProgressWindow::cancelledResult);
    }
}
