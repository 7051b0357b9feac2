/*
 * Takes the host out of a tile URL template once, as a pattern, and then compares the hosts of
 * requests with it. The pattern is in lower case and the comparison is exact, so callers pass
 * hosts in lower case too.
 */
#include "viewer/map/core/page/TileHost.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view s_subdomain = "{s}";

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "user@host:port" without the user and the port.
std::string_view hostOfAuthority(std::string_view authority) {
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    // Without a port, find gives npos and substr keeps the whole text.
    return authority.substr(0, authority.find(':'));
}

} // namespace

std::string tileHostPattern(const std::string& urlTemplate) {
    const std::size_t scheme = urlTemplate.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    const std::string_view rest = std::string_view(urlTemplate).substr(scheme + 3);
    // The host ends at the first path, query or fragment mark, or at the end of the text when
    // there is none.
    return lowerCase(std::string(hostOfAuthority(rest.substr(0, rest.find_first_of("/?#")))));
}

bool isTileHost(const std::string& host, const std::string& pattern) {
    const std::size_t subdomain = pattern.find(s_subdomain);
    if (subdomain == std::string::npos) {
        return !pattern.empty() && host == pattern;
    }
    const std::string_view prefix = std::string_view(pattern).substr(0, subdomain);
    const std::string_view suffix =
        std::string_view(pattern).substr(subdomain + s_subdomain.size());
    // The host must be longer than both parts together, so the label has at least one character
    // and prefix and suffix cannot overlap in it.
    if (host.size() <= prefix.size() + suffix.size() || !host.starts_with(prefix) ||
        !host.ends_with(suffix)) {
        return false;
    }
    const std::string_view label =
        std::string_view(host).substr(prefix.size(), host.size() - prefix.size() - suffix.size());
    return label.find('.') == std::string_view::npos;
}
