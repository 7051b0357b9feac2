#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The samples of one start on their way from a recording reader to the
// project file: one row per sample, each row (channel count + 1) cells of 8
// bytes with no header and no padding. Cell 0 holds the PPS flag of the
// sample in its first byte (0 or 1); cells 1 .. channel count hold the
// samples of channels 0 .. channel count - 1 as little-endian IEEE-754
// doubles. The project file writes this block as it stands.
//
// The block starts zeroed, so bytes that no reader writes (the rest of each
// PPS cell) never carry stale memory into a file. The container owns it
// alone: it is moved, never copied.
class SignalCoreContainer {
public:
    static constexpr std::uint64_t s_cell_size = 8;

    // Throws std::length_error when the block size does not fit in 64 bits.
    SignalCoreContainer(std::uint64_t nSample, std::uint64_t nChannel);
    SignalCoreContainer(SignalCoreContainer&& other) noexcept;
    SignalCoreContainer& operator=(SignalCoreContainer&& other) noexcept;
    SignalCoreContainer(const SignalCoreContainer&) = delete;
    SignalCoreContainer& operator=(const SignalCoreContainer&) = delete;
    ~SignalCoreContainer();

    std::uint64_t getNSample() const { return m_nsample; }
    std::uint64_t getNChan() const { return m_nchan; }

    // Cell access; throws std::out_of_range "data not in range" unless
    // sample < getNSample() and channel < getNChan().
    double getData(std::uint64_t sample, std::uint64_t channel) const;
    void setData(std::uint64_t sample, std::uint64_t channel, double value);

    // PPS flags; throw std::out_of_range "data not in range" unless
    // sample < getNSample(). setPPS writes only the first byte of the cell.
    bool getPPS(std::uint64_t sample) const;
    void setPPS(std::uint64_t sample, bool flag);

    // The first byte of the block (getNSample() * (getNChan() + 1) * 8 bytes).
    const std::uint8_t* getData() const { return m_block.get(); }

    // The column of one channel, sample 0 first, resized to the sample
    // count; throws std::out_of_range "data not in range" for a channel not
    // below getNChan().
    void fillData(std::uint64_t channel, std::vector<double>& data) const;
    // The PPS flags of all samples.
    void fillPPS(std::vector<bool>& pps) const;

private:
    std::uint64_t rowOffset(std::uint64_t sample) const;
    std::uint64_t cellOffset(std::uint64_t sample, std::uint64_t channel) const;
    void checkSample(std::uint64_t sample) const;
    void checkCell(std::uint64_t sample, std::uint64_t channel) const;

    std::uint64_t m_nsample = 0;
    std::uint64_t m_nchan = 0;
    std::unique_ptr<std::uint8_t[]> m_block;
};
