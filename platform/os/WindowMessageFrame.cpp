#include "platform/os/WindowMessageFrame.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace os::frame {
namespace {

void putUint32(unsigned char* out, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        out[k] = static_cast<unsigned char>(value >> (8 * k));
    }
}

std::uint32_t getUint32(const unsigned char* in) {
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) {
        value |= static_cast<std::uint32_t>(in[k]) << (8 * k);
    }
    return value;
}

}  // namespace

Header encodeHeader(std::uint32_t tag, std::uint32_t byteCount) {
    Header header{};
    putUint32(header.data(), tag);
    putUint32(header.data() + 4, byteCount);
    return header;
}

void decodeHeader(const Header& header, std::uint32_t& tag, std::uint32_t& byteCount) {
    tag = getUint32(header.data());
    byteCount = getUint32(header.data() + 4);
}

bool readExactly(int socket, void* buffer, std::size_t count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (count > 0) {
        const ssize_t got = recv(socket, bytes, count, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

bool writeExactly(int socket, const void* buffer, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    while (count > 0) {
        const ssize_t sent = send(socket, bytes, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        count -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool peerIsSameUser(int socket) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return false;
    }
    return credentials.uid == geteuid();
}

sockaddr_un makeAddress(const std::filesystem::path& endpoint) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string& text = endpoint.native();
    if (text.size() >= sizeof address.sun_path) {
        throw std::invalid_argument("socket path too long: " + text);
    }
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

SocketGuard::~SocketGuard() {
    if (m_socket >= 0) {
        close(m_socket);
    }
}

}  // namespace os::frame
