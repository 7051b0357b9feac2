#pragma once

#include <sys/un.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

// The bytes on the socket of one copy-data message: the tag and the byte
// count (each unsigned 32-bit, little-endian), the bytes, then one
// acknowledgement byte from the receiver. Shared by sender and receiver.
namespace os::frame {

inline constexpr std::size_t s_header_bytes = 8;
inline constexpr unsigned char s_acknowledgement = 0x06;

using Header = std::array<unsigned char, s_header_bytes>;

Header encodeHeader(std::uint32_t tag, std::uint32_t byteCount);
void decodeHeader(const Header& header, std::uint32_t& tag, std::uint32_t& byteCount);

// Reads or writes exactly count bytes; false on failure or end of stream.
bool readExactly(int socket, void* buffer, std::size_t count);
bool writeExactly(int socket, const void* buffer, std::size_t count);

// True when the peer of a connected socket runs under this process's user.
bool peerIsSameUser(int socket);

// The socket address of an endpoint; throws std::invalid_argument when the
// path does not fit.
sockaddr_un makeAddress(const std::filesystem::path& endpoint);

// Closes the socket when it ends.
class SocketGuard {
public:
    explicit SocketGuard(int socket) : m_socket(socket) {}
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;
    ~SocketGuard();

    int get() const { return m_socket; }

private:
    int m_socket;
};

}  // namespace os::frame
