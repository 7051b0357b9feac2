/*
 * Drives the reading of a recording: run() first looks for a file header, then reads, counts and
 * adds one page after another. The current start is the last element of m_starts, and new data
 * pages are checked against its header and its last counter before they join it. The single m_page
 * buffer is overwritten by each read, so a page is decoded before the next is read.
 */
#include "recorderloader/tarkel/TarkelPageLoop.h"

#include "journal/Journal.h"
#include "recorderloader/tarkel/IAB_VMN_FileData.h"
#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"
#include "signalcore/model/IV_File_Reader.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int s_progress_range_first = 10000;
constexpr int s_progress_range_second = 0;

} // namespace

TarkelPageLoop::TarkelPageLoop(std::istream& in, ProgressCallback& progress, bool isVmn,
                               std::string path, std::int64_t now)
    : m_in(in), m_progress(progress), m_is_vmn(isVmn), m_path(std::move(path)), m_now(now) {}

std::vector<TarkelStart> TarkelPageLoop::run() {
    m_progress.SetBarText(static_cast<unsigned>(IV_File_Reader::s_reading_file_page_text_id));
    m_progress.SetRange(s_progress_range_first, s_progress_range_second, 1);
    m_progress.SetPos(0);
    if (!openFirstStart())
        return {};
    // The stream is still good after the last whole page, so the end is found by a read that comes
    // up short.
    while (m_in.good()) {
        if (!m_page.readFrom(m_in)) {
            logIncompletePage();
            break;
        }
        // On cancellation the page just read is counted but not added.
        if (!countPage())
            break;
        addPage(buildPage());
    }
    // m_starts is a member, so without the move the return would copy all its pages. A loop object
    // therefore serves for one run.
    return std::move(m_starts);
}

bool TarkelPageLoop::countPage() {
    ++m_page_count;
    if (m_progress.IsCancelled())
        return false;
    if (++m_step_counter == s_pages_per_step) {
        m_progress.Step();
        m_step_counter = 0;
    }
    return true;
}

std::unique_ptr<IAB_VMN_FilePage> TarkelPageLoop::buildPage() const {
    return IAB_VMN_FilePage::buildPage(m_page, true, m_is_vmn, m_now);
}

bool TarkelPageLoop::openFirstStart() {
    if (!m_page.readFrom(m_in))
        throw std::runtime_error("cannot read file");
    m_page_count = 1;
    if (m_progress.IsCancelled())
        return false;
    // The first page counts towards the step, so the bar first moves at page 100.
    m_step_counter = 1;
    std::unique_ptr<IAB_VMN_FilePage> page = buildPage();
    while (dynamic_cast<const IAB_VMN_FileHeader*>(page.get()) == nullptr) {
        Journal::warning() << "found page before first header" << std::endl;
        if (!m_in.good() || !m_page.readFrom(m_in))
            throw std::runtime_error("cannot read file first header");
        if (!countPage())
            return false;
        page = buildPage();
    }
    // The loop above ends only when the dynamic_cast succeeds, which makes this static_cast valid.
    openStart(static_cast<const IAB_VMN_FileHeader&>(*page));
    return true;
}

void TarkelPageLoop::openStart(const IAB_VMN_FileHeader& header) {
    m_starts.emplace_back(header);
    const std::string name = header.get_header().get_name();
    // An empty expected name turns off the name check in addDataPage. Under any other header name,
    // data pages must carry that same name.
    m_expected_name = name == IAB_VMN_PageHeader::s_name_raw_cfg ? std::string() : name;
}

// A dummy page matches neither cast and is dropped here.
void TarkelPageLoop::addPage(std::unique_ptr<IAB_VMN_FilePage> page) {
    if (const auto* header = dynamic_cast<const IAB_VMN_FileHeader*>(page.get()))
        openStart(*header);
    else if (auto* data = dynamic_cast<IAB_VMN_FileData*>(page.get()))
        addDataPage(std::move(*data));
}

void TarkelPageLoop::addDataPage(IAB_VMN_FileData page) {
    const IAB_VMN_FileHeader& header = m_starts.back().header();
    if (!m_expected_name.empty() && page.get_header().get_name() != m_expected_name)
        throw std::logic_error("corrupted file : header and data are not related");
    // A dropped page leaves the start's last counter as it was, so the next page kept is still
    // compared with the last one kept.
    if (page.channelCount() != header.get_n_channel())
        return;
    // The limit comes from the current header, so the flags are computed here and not when the
    // page is decoded.
    page.computeOverloads(header.get_max_rx());
    if (m_starts.back().hasData())
        continueStart(std::move(page));
    else
        beginStart(std::move(page));
}

void TarkelPageLoop::beginStart(IAB_VMN_FileData page) {
    const std::uint64_t first = page.firstCounter();
    if (first > 1)
        throw std::logic_error("corrupted file : sample numbering does not start at 0 or 1");
    m_starts.back().startWith(std::move(page), first);
}

void TarkelPageLoop::continueStart(IAB_VMN_FileData page) {
    TarkelStart& current = m_starts.back();
    const std::uint64_t last = current.lastCounter();
    // The last counter is unwrapped and the page's is not, hence the modulo: after 16777215 the
    // next page must begin at 0.
    if (page.firstCounter() == (last + 1) % tarkelcontrol::s_counter_modulus) {
        current.append(std::move(page));
        return;
    }
    // Otherwise the page's counter is read in the wrap period of the last.
    const std::uint64_t first =
        last - last % tarkelcontrol::s_counter_modulus + page.firstCounter();
    // With last at 16777220, a page counter of 10 unwraps to 16777226 and opens a new start, while
    // 2 unwraps to 16777218, which is not after last, and throws.
    if (first <= last)
        throw std::logic_error("corrupted file : samples do not follow each others");
    // Growing m_starts can move its elements and leave `current` dangling, so the header is copied
    // first and the new start is reached through back().
    const IAB_VMN_FileHeader header = current.header();
    m_starts.emplace_back(header);
    m_starts.back().startWith(std::move(page), first);
}

void TarkelPageLoop::logIncompletePage() const {
    Journal::debug() << "page " << m_page_count << " from file: \"" << m_path
                     << "\" is not complete" << std::endl;
}
