#include "viewer/shell/core/messages/MessageLogText.h"

namespace {

bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::string boundedForLog(std::string_view text) {
    if (text.size() <= s_max_logged_message_bytes)
        return std::string(text);
    std::size_t cut = s_max_logged_message_bytes;
    while (cut > 0 && isUtf8Continuation(text[cut]))
        --cut;
    return std::string(text.substr(0, cut)) + " [... " + std::to_string(text.size()) +
           " bytes in all]";
}
