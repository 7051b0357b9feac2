#pragma once

namespace os {

// Owns one open file descriptor (a file, a pipe end or a socket) and closes
// it when it ends or is reset. -1 holds nothing.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }

    // Closes the descriptor held, then holds the given one.
    void reset(int descriptor = -1);

private:
    int m_descriptor = -1;
};

} // namespace os
