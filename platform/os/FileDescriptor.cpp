/*
 * Moves ownership by leaving -1 in the source, so a descriptor has one owner to close it.
 */
#include "platform/os/FileDescriptor.h"

#include <unistd.h>
#include <utility>

namespace os {

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The source is emptied first, so assigning an object to itself restores its descriptor
    // without closing it.
    reset(std::exchange(other.m_descriptor, -1));
    return *this;
}

FileDescriptor::~FileDescriptor() {
    reset();
}

void FileDescriptor::reset(int descriptor) {
    if (m_descriptor >= 0 && m_descriptor != descriptor) {
        close(m_descriptor);
    }
    m_descriptor = descriptor;
}

} // namespace os
