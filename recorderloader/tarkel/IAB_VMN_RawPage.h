#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>

// One 528-byte page of a Tarkel recording, as read. Fields are decoded from
// its little-endian bytes by offset; an offset past the page throws
// std::out_of_range "invalid array<T, N> subscript".
class IAB_VMN_RawPage {
public:
    static constexpr std::size_t s_size_in_bytes = 528;
    static constexpr std::size_t s_size_in_int = 132;

    IAB_VMN_RawPage() = default;

    // Reads the next page of the stream into this one; false when fewer than
    // 528 bytes were left (the page then holds no meaningful content).
    bool readFrom(std::istream& in);

    std::uint8_t uint8At(std::size_t offset) const;
    std::uint16_t uint16At(std::size_t offset) const;
    std::int16_t int16At(std::size_t offset) const;
    std::uint32_t uint32At(std::size_t offset) const;
    std::int32_t int32At(std::size_t offset) const;
    float float32At(std::size_t offset) const;
    // The 32-bit word at a word index (0 to 131). Inline: the sample
    // records are decoded word by word.
    std::uint32_t word(std::size_t index) const {
        if (index >= s_size_in_int)
            throw std::out_of_range("invalid array<T, N> subscript");
        return littleEndian(index * 4, 4);
    }

private:
    // The little-endian value of `width` (at most 4) bytes from `offset`.
    std::uint32_t littleEndian(std::size_t offset, std::size_t width) const {
        if (offset > s_size_in_bytes || width > s_size_in_bytes - offset)
            throw std::out_of_range("invalid array<T, N> subscript");
        std::uint32_t value = 0;
        for (std::size_t i = width; i-- > 0;)
            value = (value << 8) | m_bytes[offset + i];
        return value;
    }

    std::array<std::uint8_t, s_size_in_bytes> m_bytes{};
};
