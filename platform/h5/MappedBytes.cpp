#include "platform/h5/MappedBytes.h"

#include <new>
#include <sys/mman.h>
#include <utility>

namespace h5 {

MappedBytes::MappedBytes(std::size_t size) : m_size(size) {
    if (size == 0)
        return;
    // Every byte is written soon after: the pages are made in one call
    // rather than by a fault on each first touch.
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    m_data = static_cast<std::uint8_t*>(pages);
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        MappedBytes gone(std::move(*this));
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

MappedBytes::~MappedBytes() {
    if (m_data)
        munmap(m_data, m_size);
}

} // namespace h5
