#pragma once

#include "recorderloader/tarkel/IAB_VMN_FilePage.h"
#include "recorderloader/tarkel/IAB_VMN_PageData.h"
#include "recorderloader/tarkel/TarkelControlWord.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// A data page ('R'): its run of sample records. Records follow each other
// from word 4 as long as they have the first record's channel count and a
// counter one above the record before (modulo 2^24); the first record that
// breaks the run ends the page, and so do the words too few for one more
// record. A page therefore holds at least one record and at most
// 128 / (n + 1).
//
// The records are kept as their page words (control word, then n float
// words) with one overload mask per record, and decoded on request.
class IAB_VMN_FileData : public IAB_VMN_FilePage {
public:
    // Throws std::invalid_argument "the given page does not correspond to an
    // IAB or VMN data page" unless the page header is an 'R' one.
    IAB_VMN_FileData(const IAB_VMN_PageHeader& header, bool complete, const IAB_VMN_RawPage& page);

    std::vector<IAB_VMN_PageData> getData() const;
    // Expects index < dataSize().
    IAB_VMN_PageData getData(std::size_t index) const;
    std::size_t dataSize() const { return m_overloads.size(); }
    // Applies the overload rule to every record.
    void computeOverloads(double threshold);

    // The channel count n shared by the records.
    std::uint32_t channelCount() const { return tarkelcontrol::channelCount(m_words[0]); }
    // The 24-bit counters of the first and the last record.
    std::uint32_t firstCounter() const { return tarkelcontrol::sampleCounter(m_words[0]); }
    std::uint32_t lastCounter() const;

    // Record access for whole-page walks; expect record < dataSize() and
    // channel < channelCount().
    bool hasPPS(std::size_t record) const {
        return tarkelcontrol::hasPPS(m_words[record * recordSize()]);
    }
    float value(std::size_t record, std::size_t channel) const {
        return std::bit_cast<float>(m_words[record * recordSize() + 1 + channel]);
    }
    bool isOverloaded(std::size_t record, std::size_t channel) const {
        return (m_overloads[record] >> channel) & 1u;
    }

private:
    std::size_t recordSize() const { return channelCount() + 1; }

    std::vector<std::uint32_t> m_words;
    std::vector<std::uint16_t> m_overloads;
};
