#include "recorderloader/binx/BinxInput.h"

#include <stdexcept>

namespace {

[[noreturn]] void failReading() {
    throw std::runtime_error("error reading file");
}

std::streamoff positionOf(std::istream& in) {
    const std::streamoff position = in.tellg();
    if (position < 0)
        failReading();
    return position;
}

std::streamoff endOf(std::istream& in) {
    if (!in.good())
        failReading();
    const std::streamoff here = positionOf(in);
    in.seekg(0, std::ios::end);
    const std::streamoff end = positionOf(in);
    in.seekg(here);
    return end;
}

} // namespace

BinxInput::BinxInput(std::istream& in) : m_in(in), m_end(endOf(in)) {}

std::uint64_t BinxInput::remaining() const {
    if (!m_in.good())
        return 0;
    const std::streamoff position = positionOf(m_in);
    return position < m_end ? static_cast<std::uint64_t>(m_end - position) : 0;
}

void BinxInput::require(std::uint64_t size) const {
    if (size > remaining())
        failReading();
}

void BinxInput::readBytes(void* destination, std::size_t size) {
    require(size);
    m_in.read(static_cast<char*>(destination), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(m_in.gcount()) != size)
        failReading();
}

void BinxInput::skip(std::uint64_t size) {
    require(size);
    m_in.ignore(static_cast<std::streamsize>(size));
    if (static_cast<std::uint64_t>(m_in.gcount()) != size)
        failReading();
}

std::uint32_t BinxInput::readCount(std::uint64_t bytesPerItem) {
    std::uint32_t count = 0;
    read(count);
    require(count * bytesPerItem);
    return count;
}

std::string BinxInput::readString() {
    const std::uint32_t length = readCount(1);
    std::string text(length, '\0');
    readBytes(text.data(), text.size());
    return text;
}
