/*
 * Fills a page from a stream and decodes its fields. The accessors all end in littleEndian, which
 * keeps the bounds check in one place and the result independent of the host's byte order.
 */
#include "recorderloader/tarkel/IAB_VMN_RawPage.h"

#include <bit>

bool IAB_VMN_RawPage::readFrom(std::istream& in) {
    in.read(reinterpret_cast<char*>(m_bytes.data()), s_size_in_bytes);
    // After a short read the bytes beyond gcount() are still those of the previous page.
    return static_cast<std::size_t>(in.gcount()) == s_size_in_bytes;
}

std::uint8_t IAB_VMN_RawPage::uint8At(std::size_t offset) const {
    return static_cast<std::uint8_t>(littleEndian(offset, 1));
}

std::uint16_t IAB_VMN_RawPage::uint16At(std::size_t offset) const {
    return static_cast<std::uint16_t>(littleEndian(offset, 2));
}

std::int16_t IAB_VMN_RawPage::int16At(std::size_t offset) const {
    return static_cast<std::int16_t>(uint16At(offset));
}

std::uint32_t IAB_VMN_RawPage::uint32At(std::size_t offset) const {
    return littleEndian(offset, 4);
}

std::int32_t IAB_VMN_RawPage::int32At(std::size_t offset) const {
    return static_cast<std::int32_t>(uint32At(offset));
}

float IAB_VMN_RawPage::float32At(std::size_t offset) const {
    return std::bit_cast<float>(uint32At(offset));
}
