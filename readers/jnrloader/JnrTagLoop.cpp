#include "readers/jnrloader/JnrTagLoop.h"

#include "journal/Journal.h"

#include <cstddef>
#include <exception>
#include <iterator>
#include <utility>

namespace {

constexpr std::uint32_t s_start_tag = 1;
constexpr std::uint32_t s_footer_tag = 2;
constexpr std::uint32_t s_record_tag = 3;
constexpr std::uint32_t s_record_plus_one_tag = 4;
constexpr std::uint32_t s_restart_tag = 5;
constexpr std::streamoff s_restart_size = 6140;
constexpr int s_passes_per_step = 100;

} // namespace

JnrTagLoop::JnrTagLoop(std::istream& in, ProgressCallback& progress, const std::string& path)
    : m_in(in), m_progress(progress), m_path(path) {}

// Scanning: any value but a start or restart tag, the padding 0 and
// 0xFFFFFFFF among them, is passed over.
std::vector<JNR_Start> JnrTagLoop::run() {
    std::uint32_t tag = 0;
    while (readTag(tag)) {
        if (tag == s_restart_tag) {
            dropLastStart();
        } else if (tag == s_start_tag) {
            m_starts.push_back({JNR_FileHeader(m_in), {}, {}});
            if (readStarts() == Next::Stop)
                break;
        }
    }
    return std::move(m_starts);
}

// Every pass of the loops: the cancellation, the progress, then the tag.
bool JnrTagLoop::readTag(std::uint32_t& tag) {
    if (!m_in.good() || m_progress.IsCancelled())
        return false;
    if (++m_passes == s_passes_per_step) {
        m_progress.Step();
        m_passes = 0;
    }
    m_in.read(reinterpret_cast<char*>(&tag), sizeof tag);
    return m_in.gcount() == sizeof tag;
}

// The unit abandoned the start read last and recorded it again.
void JnrTagLoop::dropLastStart() {
    if (m_starts.empty())
        return;
    Journal::info() << "ignoring start " << m_starts.size() << std::endl;
    while (m_starts.back().resumed)
        m_starts.pop_back();
    m_starts.pop_back();
    m_in.seekg(s_restart_size, std::ios::cur);
}

JnrTagLoop::Next JnrTagLoop::readStarts() {
    Next next = readStartRecords();
    while (next == Next::NewStart) {
        Journal::warning() << "data without footer in " << m_path << std::endl;
        if (!appendFollowingStart())
            return Next::Stop;
        next = readStartRecords();
    }
    return next;
}

JnrTagLoop::Next JnrTagLoop::readStartRecords() {
    // A break in the numbering appends a start: the footer goes to the last.
    const JNR_FileHeader::FullScales fullScales = m_starts.back().header.get_all_max_rx();
    JnrContinuity continuity = JnrContinuity::of(m_starts.back());
    std::uint32_t tag = 0;
    while (readTag(tag)) {
        if (tag == s_record_tag || tag == s_record_plus_one_tag) {
            if (!appendRecord(tag == s_record_plus_one_tag, fullScales, continuity))
                return Next::Stop;
        } else if (tag == s_footer_tag) {
            m_starts.back().footer.emplace(m_in);
            return Next::Scan;
        } else {
            return tag == s_start_tag ? Next::NewStart : Next::Scan;
        }
    }
    return Next::Stop;
}

// Appends the record to the last start and judges its continuity; false
// when the record cannot be read, which stops the reading.
bool JnrTagLoop::appendRecord(bool extraValue, const JNR_FileHeader::FullScales& fullScales,
                              JnrContinuity& continuity) {
    try {
        m_starts.back().data.emplace_back(m_in, extraValue, fullScales);
    } catch (const std::exception& error) {
        Journal::warning() << "cannot read data record in " << m_path << " (" << error.what()
                           << "), stopping read" << std::endl;
        return false;
    }
    return judgeLastRecord(continuity);
}

bool JnrTagLoop::judgeLastRecord(JnrContinuity& continuity) {
    std::vector<JNR_FileData>& records = m_starts.back().data;
    const JnrContinuity::Judgement judgement = continuity.judge(records);
    if (judgement.verdict == JnrContinuity::Verdict::FlipConfirmed)
        Journal::warning() << "bitflip detected in " << m_path << ", start n°" << m_starts.size()
                           << " at sample " << std::int64_t{records.back().get_comp_10ms()} - 1
                           << std::endl;
    if (judgement.verdict != JnrContinuity::Verdict::Broken)
        return true;
    if (m_resumed_starts < s_max_resumed_starts)
        return resumeAfterBreak(judgement.dropped, continuity);
    Journal::warning() << "samples do not follow each others in " << m_path << " after "
                       << s_max_resumed_starts << " resumed starts, stopping read" << std::endl;
    records.erase(records.end() - static_cast<std::ptrdiff_t>(judgement.dropped), records.end());
    return false;
}

// The records moved are judged again in the resumed start, where they may
// break once more (a record that follows nothing ends up alone).
bool JnrTagLoop::resumeAfterBreak(std::size_t following, JnrContinuity& continuity) {
    ++m_resumed_starts;
    std::vector<JNR_FileData>& broken = m_starts.back().data;
    const auto split = broken.end() - static_cast<std::ptrdiff_t>(following);
    std::vector<JNR_FileData> after(std::make_move_iterator(split),
                                    std::make_move_iterator(broken.end()));
    broken.erase(split, broken.end());
    Journal::warning() << "samples do not follow each others in " << m_path << ": start n°"
                       << m_starts.size() << " ends after " << broken.size()
                       << " samples, the samples that follow are read as start n°"
                       << m_starts.size() + 1 << std::endl;
    JNR_Start resumed{m_starts.back().header, {}, {}, true};
    m_starts.push_back(std::move(resumed));
    continuity = JnrContinuity::of(m_starts.back());
    for (JNR_FileData& record : after) {
        m_starts.back().data.push_back(std::move(record));
        if (!judgeLastRecord(continuity))
            return false;
    }
    return true;
}

// A start header met in the data loop: a start that cannot be read ends the
// reading.
bool JnrTagLoop::appendFollowingStart() {
    try {
        JNR_FileHeader header(m_in);
        m_starts.push_back({std::move(header), {}, {}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
