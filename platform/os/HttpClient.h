#pragma once

#include <cstddef>
#include <string>

namespace os {

// One HTTP GET through libcurl. https addresses have their certificate and
// host name verified; plain http is accepted only for a loopback host
// (127.0.0.1, ::1 or localhost). Redirects are not followed. Any status code
// returns its body. Throws std::invalid_argument for an address that is not
// allowed, std::length_error when the body exceeds maxBytes, and
// std::runtime_error "Error send request (<curl code>)" when the request
// fails.
std::string httpGet(const std::string& url, std::size_t maxBytes);

}  // namespace os
