#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes of a text from another program that one log line shows.
inline constexpr std::size_t s_max_logged_message_bytes = 1024;

// The text as a log line shows it: whole up to s_max_logged_message_bytes;
// a longer one is cut there (never inside a UTF-8 character) and followed by
// the marker " [... N bytes in all]".
std::string boundedForLog(std::string_view text);
