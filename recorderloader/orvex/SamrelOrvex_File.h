#pragma once

#include "devicelink/LinkClock.h"
#include "devicelink/TPortVirt.h"
#include "recorderloader/orvex/OrvexMeasure.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ProgressCallback;

// One download from a Samrel Orvex resistivity meter over the port link.
// Depending on what the meter announces, a download brings either measure
// records (TMeasure or TZMeasure values) or one full-waveform data set: the
// raw bytes of recorder pages, whose measure pages are also decoded into
// TZMeasure values. isContainOM and isV tell which of the two came; a data
// set whose transfer failed is not held, one the user stopped is held as
// far as it came and marked partial.
//
// The meter is not trusted: every wait for it is bounded on the link's
// clock, every repeated exchange is counted, and a download never holds more
// measures than were asked for. The link is closed when a download ends,
// whatever the way, and when the object ends.
class SamrelOrvex_File {
public:
    using TMeasure = orvex::TMeasure;
    using TZMeasure = orvex::TZMeasure;
    // Asks the user to connect the meter; true: try again.
    using ConnectPrompt = std::function<bool(TPortVirt::TypePort)>;
    // Tells the user that the converter could not be opened.
    using PortBusy = std::function<void()>;
    // Asks the user to start the data download on the meter; true: go on.
    using SelectDownload = std::function<bool()>;
    // Reports what ended a download: the progress position and the reason.
    using DataError = std::function<void(int position, const std::string& message)>;

    static constexpr std::int32_t DOWNLOAD_VERSION = 1;
    static constexpr std::int32_t REMOTE_VERSION = 1;
    // Download kinds of the full-waveform data: V data, I data.
    static constexpr std::int32_t RAW_DOWNLOAD_VERSION = 0x40000003;
    static constexpr std::int32_t CURRAW_DOWNLOAD_VERSION = 0x50000003;
    static constexpr int NB_CHANNEL_MAX = 10;
    static constexpr int M_WINDOW = 20;
    static constexpr int GEO_SPACING = 8;
    // The request bytes of the measure loop: the record was taken, send the
    // next; send the record again (also the first request).
    static constexpr std::uint8_t NEW_DATADOWNLOAD = 85;
    static constexpr std::uint8_t OLD_DATADOWNLOAD = 15;
    static constexpr char CTRL_USED = 85;
    // The name of an empty memory slot of the meter.
    static inline const std::string& NO_DATA_STORED = orvex::s_no_data_stored;
    // Exchanges of the measure loop in a row that may bring no record before
    // the download gives up.
    static constexpr int MAX_MEASURE_ATTEMPTS = 20;
    // The most measures one download takes, whatever range was asked for.
    static constexpr std::uint32_t MAX_MEASURES = 1'000'000;

    static const std::uint64_t s_synchronization_text_id;
    // Shown with the meter's two identification lines.
    static const std::uint64_t s_connected_to_at_text_id;

    // No link yet. `clock` times every wait of the downloads and must outlive
    // the object.
    SamrelOrvex_File(ConnectPrompt connectPrompt, PortBusy portBusy, SelectDownload selectDownload,
                     DataError dataError, TPortVirt::TypePort linkKind, std::string name,
                     LinkClock& clock = LinkClock::steady());
    SamrelOrvex_File(const SamrelOrvex_File&) = delete;
    SamrelOrvex_File& operator=(const SamrelOrvex_File&) = delete;
    // Closes the link.
    ~SamrelOrvex_File();

    // Downloads the measures numbered first to last, or the data set the
    // meter offers instead. `text` (at most 11 characters; "*" stands for
    // none) goes to the meter before a measure download. Blocks for the
    // whole download. A failure once the link is open is reported through
    // the data-error callback, not thrown; a cancellation ends the download
    // quietly, keeping what came before it. The WiFi link throws
    // std::runtime_error "not implemented".
    void download(std::uint32_t first, std::uint32_t last, ProgressCallback& progress,
                  const std::string& text);

    // The last download brought a full-waveform data set; of V data; cut
    // short by the user.
    bool isContainOM() const;
    bool isV() const;
    bool isPartial() const { return m_waveforms == WaveformSet::partial; }
    // The first word the meter sent in the last download (0 before one).
    std::int32_t getDownloadKind() const { return m_download_kind; }
    const std::string& getName() const { return m_name; }

    const std::vector<TZMeasure>& getZMeasures() const { return m_z_measures; }
    const std::vector<TMeasure>& getMeasures() const { return m_measures; }
    // The pages of the last full-waveform data set, read from the start
    // after a download.
    std::stringstream& getRawStream() { return m_raw_stream; }

    // Writes the last full-waveform data set, every page as it came, as a
    // recorder file: the path with the extension ".vmn" (V data) or ".iab"
    // (I data), and "-partial" added to its stem for a data set the user
    // cut short (logged as a warning). Writes nothing after any other
    // download, a failed one included. The file is replaced only once it is
    // written whole; a failure throws std::runtime_error
    // "cannot write file <path>".
    void writePlenar(const std::filesystem::path& path) const;

protected:
    bool initUSB();
    bool initWifi();

private:
    enum class WaveformSet { none, whole, partial };

    bool openLink();
    void forgetLastDownload();
    // Whether the end byte is due: after a full-waveform data set, and after
    // a cancelled measure download (a meter that ended its measures waits for
    // nothing more).
    bool receiveDownload(std::uint32_t first, std::uint32_t last, ProgressCallback& progress,
                         const std::string& text);
    // The download kind, checked against the record size that comes with it.
    std::int32_t receiveAnnouncement();
    void receiveWaveforms(ProgressCallback& progress);
    // Whether the download was cancelled.
    bool receiveMeasures(std::uint32_t first, std::uint32_t last, ProgressCallback& progress,
                         const std::string& text);
    void closeLink(bool sendEndByte);

    std::unique_ptr<TPortVirt> m_port;
    TPortVirt::TypePort m_link_kind;
    std::string m_name;
    ConnectPrompt m_connect_prompt;
    PortBusy m_port_busy;
    SelectDownload m_select_download;
    DataError m_data_error;
    LinkClock& m_clock;
    std::stringstream m_raw_stream;
    std::int32_t m_download_kind = 0;
    WaveformSet m_waveforms = WaveformSet::none;
    std::vector<TZMeasure> m_z_measures;
    std::vector<TMeasure> m_measures;
};
