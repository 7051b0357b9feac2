#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sys/un.h>

// The bytes on the socket of one copy-data message: the tag and the byte
// count (each unsigned 32-bit, little-endian), the bytes, then one
// acknowledgement byte from the receiver. Shared by sender and receiver;
// both write with os::writeAll.
namespace os::frame {

inline constexpr std::size_t s_header_bytes = 8;
inline constexpr char s_acknowledgement = 0x06;

using Header = std::array<char, s_header_bytes>;
using Deadline = std::chrono::steady_clock::time_point;

Header encodeHeader(std::uint32_t tag, std::uint32_t byteCount);
void decodeHeader(const Header& header, std::uint32_t& tag, std::uint32_t& byteCount);

// Reads exactly count bytes; false on failure, at the end of the stream or
// when the deadline passes first (Deadline::max(): no deadline).
bool readExactly(int socket, void* buffer, std::size_t count, Deadline deadline = Deadline::max());

// True when the peer of a connected socket runs under this process's user.
bool peerIsSameUser(int socket);

// The socket address of an endpoint; throws std::invalid_argument when the
// path does not fit.
sockaddr_un makeAddress(const std::filesystem::path& endpoint);

} // namespace os::frame
