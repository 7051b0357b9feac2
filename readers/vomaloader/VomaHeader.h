#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

// The header block of a VOMA recording: 2097408 bytes (524352 int32 words)
// before the samples, kept whole. The fields in use are read from it by
// their byte offsets, little-endian. Channel arguments are 0 or 1.
class VomaHeader {
public:
    static constexpr std::size_t s_bytes = 2097408;

    // An empty header, to be replaced by one read.
    VomaHeader() = default;
    // Reads the block from the stream's position, which lies `available`
    // bytes before the end of the stream. Throws std::runtime_error
    // "cannot read file " + path when the block cannot be read whole.
    static VomaHeader read(std::istream& in, std::uint64_t available, const std::string& path);

    std::uint8_t scriptCommandIndex() const { return field<std::uint8_t>(8); }
    // Whole seconds since 1970-01-01 UTC.
    std::int32_t start() const { return field<std::int32_t>(20); }
    std::int32_t sampleCount() const { return field<std::int32_t>(28); }
    // Samples per second.
    std::int32_t rate() const { return field<std::int32_t>(32); }
    std::uint16_t userSerialNumber() const { return field<std::uint16_t>(36); }
    std::int32_t contactResistance(std::size_t channel) const {
        return field<std::int32_t>(88 + 4 * channel);
    }
    // The scale words W100 to W116 (named by their offsets): a raw sample of
    // channel c is worth raw * W(104 + 4c) / (W(112 + 4c) * 1000), and the
    // channel's gain is W(100 + 4c) / W(108 + 4c).
    std::int32_t sampleScale(std::size_t channel) const {
        return field<std::int32_t>(104 + 4 * channel);
    }
    std::int32_t sampleDivisor(std::size_t channel) const {
        return field<std::int32_t>(112 + 4 * channel);
    }
    std::int32_t gainNumerator(std::size_t channel) const {
        return field<std::int32_t>(100 + 4 * channel);
    }
    std::int32_t gainDenominator(std::size_t channel) const {
        return field<std::int32_t>(108 + 4 * channel);
    }
    std::uint16_t serialNumber() const { return field<std::uint16_t>(124); }
    // The two battery and the two temperature readings (index 0 or 1).
    std::int32_t battery(std::size_t index) const { return field<std::int32_t>(140 + 4 * index); }
    std::int32_t temperature(std::size_t index) const {
        return field<std::int32_t>(148 + 4 * index);
    }
    std::int32_t gpsY() const { return field<std::int32_t>(156); }
    std::int32_t gpsX() const { return field<std::int32_t>(160); }
    std::int32_t gpsZ() const { return field<std::int32_t>(164); }
    // 0, or for fillPPS not positive: the PPS marks come from the rate.
    std::int32_t ppsWord() const { return field<std::int32_t>(216); }

private:
    // Throws std::out_of_range "invalid vector subscript" past the block (a
    // header that was moved from holds none).
    template <class Field> Field field(std::size_t offset) const {
        if (offset + sizeof(Field) > m_block.size())
            throw std::out_of_range("invalid vector subscript");
        Field value;
        std::memcpy(&value, m_block.data() + offset, sizeof value);
        return value;
    }

    std::vector<std::uint8_t> m_block;
};
