#pragma once

#include "commonkit/ProgressCallback.h"
#include "recorderloader/binx/BINX_Data.h"
#include "recorderloader/binx/BinxFileHeader.h"
#include "signalcore/model/Result_FileImpl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SamrelOrvex_File;

// One BINX result file in memory: its header, its two lists of file names
// and its records, which it owns. Read from a ".binx" path, or built empty,
// filled and written. Movable (the source is left without records or names),
// not copyable.
class BINX_File : public Result_FileImpl<BINX_File> {
public:
    // The writing software, a code that the callers choose.
    enum class Software : std::uint8_t {};

    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;
    // The file version that the system writes.
    static constexpr std::int32_t m_last_version = BinxFileHeader::currentVersion;

    // An empty file, without a file name.
    BINX_File();
    explicit BINX_File(const std::string& path);
    // Reads the file. Throws std::runtime_error "invalid file extension" when
    // the path does not end in "binx" (in any case), std::out_of_range for a
    // path shorter than that, and std::runtime_error "incomplete file" when
    // the file cannot be opened or its header is cut short. The reading stops
    // at the first record that cannot be read, keeping the records before it;
    // the failure is logged as a warning ("BINX record <position> not read:
    // <reason>").
    BINX_File(const std::string& path, ProgressCallback& progress);
    // The measures of an Orvex download as records, those with a time first,
    // each list in its order; the file has no name and a default header. A
    // cancellation stops the conversion, keeping the records built. A measure
    // that cannot be converted is logged as a warning ("measure <position>
    // not converted: <reason>") and ends its list: for the measures with a
    // time the conversion goes on with the others, for those without it ends.
    explicit BINX_File(const SamrelOrvex_File& download);
    BINX_File(const SamrelOrvex_File& download, ProgressCallback& progress);
    BINX_File(const std::vector<orvex::TZMeasure>& zMeasures,
              const std::vector<orvex::TMeasure>& measures, ProgressCallback& progress);
    BINX_File(BINX_File&&) = default;
    BINX_File& operator=(BINX_File&&) = default;
    BINX_File(const BINX_File&) = delete;
    BINX_File& operator=(const BINX_File&) = delete;
    ~BINX_File() override = default;

    const std::vector<Result_Reader*>& getResults() const override { return m_results; }
    const std::vector<std::unique_ptr<BINX_Data>>& getDatas() const { return m_tab_measure; }
    // std::out_of_range for an index past the records.
    const BINX_Data& getData(std::size_t index) const;
    // Appends the record; std::invalid_argument for a null one.
    void addData(std::unique_ptr<BINX_Data> record);
    // The index of the project file name, appended when it is not listed.
    std::uint32_t addFileNameProject(const std::string& name);

    std::int32_t getFileVersion() const { return m_header.fileVersion; }
    std::uint8_t getFileType() const { return m_header.fileType; }
    Software getSoftware() const { return static_cast<Software>(m_header.softwareCode); }
    const std::array<std::int16_t, 3>& getSoftwareVersion() const {
        return m_header.softwareVersion;
    }
    const std::array<char, BinxFileHeader::headerBlockSize>& getHeaderBlock() const {
        return m_header.headerBlock;
    }
    const std::array<char, BinxFileHeader::folderBlockSize>& getFolderBlock() const {
        return m_header.folderBlock;
    }
    std::vector<std::string> getFileNamesIabOrVmn() const { return m_header.recorderNames; }
    std::vector<std::string> getFileNamesProject() const { return m_header.projectNames; }
    const std::string& getFolderPath() const { return m_folder_path; }
    // The folder path, a backslash and the recorder file name at index; only
    // put together, never opened. std::out_of_range past the names.
    std::string getFullPath(std::size_t index) const;
    // Also copies the path into the folder block, cut at the block's size,
    // with a terminating zero when there is room for one.
    void setFolderPath(const std::string& path);

    // Set a name index of the record at that position; a position past the
    // records throws std::out_of_range "<position> > size m_tab_measure
    // (=<count>)".
    void setIabPathIndex(std::size_t position, std::int32_t index);
    void setVmnPathIndex(std::size_t position, std::int32_t index);
    void setProjectPathIndex(std::size_t position, std::int32_t index);

    void setSoftware(Software software);
    void setSoftwareVersion(short major, short minor, short release);

    // Takes the record out and hands it back; the same std::out_of_range as
    // the index setters past the records.
    std::unique_ptr<BINX_Data> removeData(std::size_t index);
    // Puts the record in the place of the one at index and hands that one
    // back; past the records the record is appended and null handed back.
    std::unique_ptr<BINX_Data> replaceData(std::size_t index, std::unique_ptr<BINX_Data> record);
    // The same in the place of the first record with the same key texts, V
    // and I start dates and V and I channels.
    std::unique_ptr<BINX_Data> replaceData(std::unique_ptr<BINX_Data> record);
    // Moves the other file's records to the end of this one, with its names:
    // the records' name indexes are shifted past this file's names. When this
    // file has names, its folder becomes the folder common to both files;
    // otherwise it takes the other file's folder. Null does nothing; merging a
    // file into itself throws std::invalid_argument.
    void addBinxFile(BINX_File* other);

    // Writes the records from first to last (-1: to the end; a last past the
    // records is the last record; a first after last is 0), leaving out the
    // ignored ones when asked, and optionally marks the file hidden. The file
    // is replaced only once it is written whole; any failure throws
    // std::runtime_error "cannot write file <path>".
    void writeToFile(std::string path, bool hide, std::uint32_t first, std::int32_t last,
                     bool skipIgnored) const;

private:
    void readFile(const std::string& path, ProgressCallback& progress);
    void readRecords(BinxInput& in, std::uint32_t count, ProgressCallback& progress);
    bool hasNames() const;
    BINX_Data& recordAt(std::size_t position);
    std::vector<const BINX_Data*> selectRecords(std::uint32_t first, std::int32_t last,
                                                bool skipIgnored) const;
    void refreshResults();

    BinxFileHeader m_header;
    std::vector<std::unique_ptr<BINX_Data>> m_tab_measure;
    // The records seen as results.
    std::vector<Result_Reader*> m_results;
    std::string m_folder_path;
};
