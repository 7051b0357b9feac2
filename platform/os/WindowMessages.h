#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Copy-data messages between the programs of one user. Each window class a
// process receives for is one Unix-domain socket "<class>.<pid>.sock" in a
// private folder (mode 0700) under $XDG_RUNTIME_DIR (or, without it, the
// user's cache folder). A message is a 32-bit tag and a byte string; the sender waits
// until the receiver has handled it. Both ends check that the peer runs as
// the same user.
namespace os {

struct WindowHandle {
    std::string windowClass;
    pid_t processId = 0;
    std::filesystem::path endpoint;

    bool operator==(const WindowHandle&) const = default;
};

// The most bytes one message may carry; larger messages are refused.
inline constexpr std::size_t s_max_message_bytes = 1U << 20U;

// The private folder of the sockets, created on first use; a folder of this
// user with another mode gets mode 0700. Throws std::runtime_error when there
// is no folder to put it in, or when something else has its name (a symbolic
// link, a file, a folder of another user).
std::filesystem::path windowEndpointFolder();

// Throws std::invalid_argument unless the class is 1 to 64 characters of
// letters, digits, '_' and '-'.
void checkWindowClass(const std::string& windowClass);

// The receivers of running processes, of the class (any class when empty),
// in the order of their endpoint names.
std::vector<WindowHandle> listWindows(const std::string& windowClass);

// Delivers one message and waits for the receiver to acknowledge it; false
// when it cannot be delivered.
bool sendCopyData(const WindowHandle& window, std::uint32_t tag, std::string_view bytes);

} // namespace os

// The platform's names for a window and for a copy-data payload.
using HWND = os::WindowHandle;

struct COPYDATASTRUCT {
    std::uint32_t dwData = 0;     // the tag
    std::uint32_t cbData = 0;     // byte count
    const void* lpData = nullptr; // the bytes
};
