/*
 * Carries out one download from opening the link to closing it and keeps the result in the object.
 * After the link is open, receiveDownload() reads the meter's announcement and sends the range;
 * the announced kind then leads to receiveWaveforms() or to a MeasureLoop. Errors thrown on that
 * path end in download(), which reports them through the callback before closing the link. The
 * boolean handed back up the calls says whether closeLink() owes the meter an end byte.
 */
#include "recorderloader/orvex/SamrelOrvex_File.h"

#include "commonkit/ProgressCallback.h"
#include "devicelink/TPortUSB.h"
#include "journal/Journal.h"
#include "recorderloader/orvex/OrvexMeasureLoop.h"
#include "recorderloader/orvex/OrvexMeasurePages.h"
#include "recorderloader/orvex/OrvexWire.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr int s_open_value = 99;
constexpr int s_announcement_timeout_ms = 20000;
constexpr std::uint8_t s_end_byte = 0x81;
constexpr std::size_t s_measure_text_bytes = 11;
constexpr std::size_t s_identification_width = 40;
const char* const s_unknown_system = "Unknown system, try a lower speed rate ";

// The record size announced with a kind of measures counts the bytes under
// the checksum; the full-waveform kinds come with any.
bool isKnownDownload(std::int32_t kind, std::uint32_t recordSize) {
    using orvex::s_checked_from;
    // The sizes expected are 236 - 12 = 224 for kind 1 and 272 - 12 = 260 for kinds 2 and 3.
    switch (kind) {
    case orvex::s_measures_kind:
        return recordSize == orvex::TMeasure::s_wire_size - s_checked_from;
    case orvex::s_z_measures_kind:
    case orvex::s_timed_z_measures_kind:
        return recordSize == orvex::TZMeasure::s_wire_size - s_checked_from;
    case SamrelOrvex_File::RAW_DOWNLOAD_VERSION:
    case SamrelOrvex_File::CURRAW_DOWNLOAD_VERSION:
        return true;
    default:
        return false;
    }
}

// What goes to the meter of the text: at most 11 bytes, up to and with its
// first 0 byte; "*" stands for no text.
std::string measureTextBytes(const std::string& text) {
    // The 0 byte added below makes find() succeed for any text. "AB" gives three bytes, "*" a
    // single 0 byte, and a text of 11 or more characters its first 11 bytes with no 0 byte behind
    // them.
    std::string bytes = text == "*" ? std::string() : text;
    bytes.push_back('\0');
    return bytes.substr(0, std::min(bytes.find('\0') + 1, s_measure_text_bytes));
}

} // namespace

const std::uint64_t SamrelOrvex_File::s_synchronization_text_id = ProgressCallback::addTextId();
const std::uint64_t SamrelOrvex_File::s_connected_to_at_text_id = ProgressCallback::addTextId();

SamrelOrvex_File::SamrelOrvex_File(ConnectPrompt connectPrompt, PortBusy portBusy,
                                   SelectDownload selectDownload, DataError dataError,
                                   TPortVirt::TypePort linkKind, std::string name, LinkClock& clock)
    : m_link_kind(linkKind), m_name(std::move(name)), m_connect_prompt(std::move(connectPrompt)),
      m_port_busy(std::move(portBusy)), m_select_download(std::move(selectDownload)),
      m_data_error(std::move(dataError)), m_clock(clock) {}

SamrelOrvex_File::~SamrelOrvex_File() {
    if (m_port) {
        m_port->close();
    }
}

// The download kind alone would not do: it is set before the transfer, so after a failed one it
// still names a full-waveform kind while m_waveforms is none.
bool SamrelOrvex_File::isContainOM() const {
    return m_waveforms != WaveformSet::none;
}

bool SamrelOrvex_File::isV() const {
    return isContainOM() && m_download_kind == RAW_DOWNLOAD_VERSION;
}

bool SamrelOrvex_File::initUSB() {
    // Ends the old port before the new one is made; the assignment alone would let both exist for
    // a moment.
    m_port.reset();
    m_port = std::make_unique<TPortUSB>(m_clock);
    const int opened = m_port->open([this] { return m_connect_prompt(TPortVirt::TypePort::usb); },
                                    s_open_value, TPortUSB::USB_MAX_SPEED, "", false, "", 0);
    if (opened == 0) {
        m_port_busy();
        return false;
    }
    return m_select_download();
}

bool SamrelOrvex_File::initWifi() {
    m_port.reset();
    throw std::runtime_error("not implemented");
}

void SamrelOrvex_File::download(std::uint32_t first, std::uint32_t last, ProgressCallback& progress,
                                const std::string& text) {
    if (!openLink()) {
        return;
    }
    // Comes after the link is open, so a download that never gets that far leaves the last result
    // in place.
    forgetLastDownload();
    progress.SetBarText(static_cast<unsigned int>(s_synchronization_text_id));
    // Stays true when receiveDownload() throws, since the assignment then does not happen: after
    // an error the end byte is due as well.
    bool sendEndByte = true;
    try {
        sendEndByte = receiveDownload(first, last, progress, text);
    } catch (const std::exception& error) {
        m_data_error(progress.GetPos(), error.what());
    } catch (...) {
        m_data_error(progress.GetPos(), "");
    }
    closeLink(sendEndByte);
}

// Whether the link is open for a download; a link that was opened but not
// taken for one is closed again.
bool SamrelOrvex_File::openLink() {
    switch (m_link_kind) {
    case TPortVirt::TypePort::usb:
        if (!initUSB() && m_port) {
            m_port->close();
        }
        // The answer of initUSB() is not returned itself; closing the port above is what makes
        // this test fail after the user declines.
        return m_port && m_port->isDeviceLinkOpen();
    case TPortVirt::TypePort::wifi:
        return initWifi();
    }
    return false;
}

void SamrelOrvex_File::forgetLastDownload() {
    m_download_kind = 0;
    m_waveforms = WaveformSet::none;
    m_z_measures.clear();
    m_measures.clear();
    // str() replaces only the contents. Without clear(), a stream that its reader ran to the end
    // would keep its failure flags and refuse the next data set.
    m_raw_stream.str(std::string());
    m_raw_stream.clear();
}

bool SamrelOrvex_File::receiveDownload(std::uint32_t first, std::uint32_t last,
                                       ProgressCallback& progress, const std::string& text) {
    // These presets are what the progress bar shows if setBaud() leaves them unchanged.
    std::string identification = s_unknown_system;
    std::string secondLine(s_identification_width, ' ');
    m_port->setBaud(identification, secondLine);
    progress.SetBarText(static_cast<unsigned int>(s_connected_to_at_text_id), identification,
                        secondLine);
    const std::int32_t kind = receiveAnnouncement();
    // The range is sent for every accepted kind, full-waveform ones included; a refused
    // announcement throws before it.
    orvex::sendWord(*m_port, first);
    orvex::sendWord(*m_port, last);
    // Set before the branches because receiveMeasures() takes the kind from the member. An error
    // up to here leaves it at 0.
    m_download_kind = kind;
    if (kind == RAW_DOWNLOAD_VERSION || kind == CURRAW_DOWNLOAD_VERSION) {
        receiveWaveforms(progress);
        return true;
    }
    return receiveMeasures(first, last, progress, text);
}

std::int32_t SamrelOrvex_File::receiveAnnouncement() {
    const std::optional<std::uint32_t> kind =
        orvex::receiveWord(*m_port, s_announcement_timeout_ms);
    if (!kind) {
        throw std::runtime_error("Time out version ???");
    }
    const std::optional<std::uint32_t> recordSize =
        orvex::receiveWord(*m_port, s_announcement_timeout_ms);
    if (!recordSize) {
        throw std::runtime_error("Time out size ???");
    }
    // A word from 0x80000000 on turns negative here and matches no known kind.
    const auto announced = static_cast<std::int32_t>(*kind);
    if (!isKnownDownload(announced, *recordSize)) {
        throw std::runtime_error("Bad Version, Upload and Install new version.");
    }
    return announced;
}

// The data set is parsed where it is held: no file is written for it. It is
// held only once the transfer has ended, whole or stopped by the user.
void SamrelOrvex_File::receiveWaveforms(ProgressCallback& progress) {
    bool retry = false;
    const bool whole = m_port->xbtCLoadBuffer(retry, progress);
    m_port->copyStream(m_raw_stream);
    // str() copies the whole buffer without moving the read position, so getRawStream() still
    // reads from the start. The copy lives until the call returns, which the string_view needs.
    m_z_measures = orvex::measuresOfPages(m_raw_stream.str());
    // Set last, so that an exception in the transfer or the decoding leaves isContainOM() false.
    m_waveforms = whole ? WaveformSet::whole : WaveformSet::partial;
}

bool SamrelOrvex_File::receiveMeasures(std::uint32_t first, std::uint32_t last,
                                       ProgressCallback& progress, const std::string& text) {
    // The text must go out after the range and before the loop's first request byte.
    m_port->putSCom(measureTextBytes(text));
    // The loop fills the member vectors directly, so measures taken before an error or a
    // cancellation remain available.
    orvex::MeasureLoop loop(*m_port, m_clock, progress, m_download_kind, first, last, m_measures,
                            m_z_measures);
    return loop.run() == orvex::MeasureLoop::End::cancelled;
}

// The end byte tells the meter that the system stops; it goes only on a
// link that is still open (a cancelled transfer has closed it).
void SamrelOrvex_File::closeLink(bool sendEndByte) {
    if (sendEndByte && m_port->isDeviceLinkOpen()) {
        try {
            // A failure to send is only logged: the data received stays valid, and the close below
            // must still run.
            m_port->putCom(s_end_byte);
        } catch (const std::exception& error) {
            Journal::warning() << "SamrelOrvex_File: the end byte was not sent (" << error.what()
                               << ")" << std::endl;
        }
    }
    m_port->close();
}
