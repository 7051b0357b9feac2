/*
 * Writes a chosen range of records as header, record count and records, in the order the reader
 * expects. The selection is finished first because the count precedes the records and must leave
 * out skipped ones. The target is replaced at the commit.
 */
#include "commonkit/FileUtilities.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/binx/BinxOutput.h"
#include "recorderloader/binx/ReplacingFileWriter.h"

// The records that a write covers, in file order.
std::vector<const BINX_Data*> BINX_File::selectRecords(std::uint32_t first, std::int32_t last,
                                                       bool skipIgnored) const {
    // Signed 64-bit positions hold both the unsigned first and a negative last without wrapping.
    const auto count = static_cast<std::int64_t>(m_tab_measure.size());
    std::int64_t lastPosition = last;
    if (last == -1 || lastPosition >= count)
        lastPosition = count - 1;
    std::int64_t firstPosition = first;
    // With 10 records, first 7 and last 3 select 0 to 3. In an empty file last is -1, which
    // becomes huge when unsigned; first stays, and the loop below does not run.
    if (static_cast<std::uint64_t>(firstPosition) > static_cast<std::uint64_t>(lastPosition))
        firstPosition = 0;
    std::vector<const BINX_Data*> selected;
    for (std::int64_t position = firstPosition; position <= lastPosition; ++position) {
        const BINX_Data& record = *m_tab_measure[static_cast<std::size_t>(position)];
        if (!(skipIgnored && record.getIgnore()))
            selected.push_back(&record);
    }
    return selected;
}

void BINX_File::writeToFile(std::string path, bool hide, std::uint32_t first, std::int32_t last,
                            bool skipIgnored) const {
    const std::vector<const BINX_Data*> records = selectRecords(first, last, skipIgnored);
    ReplacingFileWriter writer(path);
    writeBinxFileHeader(writer.stream(), m_header);
    writeField(writer.stream(), static_cast<std::uint32_t>(records.size()));
    for (const BINX_Data* record : records)
        record->writeToFile(writer.stream());
    writer.commit();
    // Hiding follows the commit, once the new file is in place under its path.
    if (hide)
        CommonKit::hideFile(path);
}
