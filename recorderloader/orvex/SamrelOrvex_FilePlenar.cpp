/*
 * Copies the held raw stream of a full-waveform download into a recorder file named after the
 * caller's path, and warns in the journal when the transfer was stopped early.
 */
#include "journal/Journal.h"
#include "recorderloader/binx/ReplacingFileWriter.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"

void SamrelOrvex_File::writePlenar(const std::filesystem::path& path) const {
    if (!isContainOM()) {
        return;
    }
    // The caller's extension is dropped: "meter.bin" becomes "meter.vmn", or "meter-partial.vmn"
    // for a stopped download of V data.
    std::filesystem::path target = path;
    target.replace_extension();
    if (isPartial()) {
        target += "-partial";
    }
    target += isV() ? ".vmn" : ".iab";
    const std::string pages = m_raw_stream.str();
    ReplacingFileWriter writer(target);
    writer.stream().write(pages.data(), static_cast<std::streamsize>(pages.size()));
    writer.commit();
    if (isPartial()) {
        Journal::warning() << "The download was stopped before its end: " << target.string()
                           << " holds only the first " << pages.size()
                           << " bytes of the data set" << std::endl;
    }
}
