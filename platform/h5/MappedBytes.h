#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace h5 {

// Bytes in pages of their own, mapped when made and given back to the
// system when they go: held bytes that outlive many allocations of the heap
// leave no hole in it, and their release moves none of the heap's own
// thresholds. The bytes start as zeros, their pages made at once, since
// they are to be written. std::bad_alloc when the system has no pages for
// them.
class MappedBytes {
public:
    MappedBytes() = default;
    explicit MappedBytes(std::size_t size);
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    ~MappedBytes();

    std::span<std::uint8_t> bytes() { return {m_data, m_size}; }
    std::span<const std::uint8_t> bytes() const { return {m_data, m_size}; }

private:
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace h5
