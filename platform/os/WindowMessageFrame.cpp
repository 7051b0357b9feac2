#include "platform/os/WindowMessageFrame.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace os::frame {
namespace {

void putUint32(char* out, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        out[k] = static_cast<char>(value >> (8 * k));
    }
}

std::uint32_t getUint32(const char* in) {
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[k])) << (8 * k);
    }
    return value;
}

// Waits until the socket has bytes to read (or is closed); false when the
// deadline passes first.
bool waitReadable(int socket, Deadline deadline) {
    if (deadline == Deadline::max()) {
        return true;
    }
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Deadline::clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd readable{socket, POLLIN, 0};
        const int ready = poll(&readable, 1,
                               static_cast<int>(std::min<std::int64_t>(
                                   left.count(), std::numeric_limits<int>::max())));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

} // namespace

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

bool readExactly(int socket, void* buffer, std::size_t count, Deadline deadline) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (count > 0) {
        if (!waitReadable(socket, deadline)) {
            return false;
        }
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

} // namespace os::frame
