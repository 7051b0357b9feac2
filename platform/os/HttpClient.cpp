/*
 * Fetches an address into memory within a time and a size limit. The address is checked first, and
 * its scheme then restricts what curl may use; the body is collected piece by piece through a
 * callback, and failures are reported as exceptions of different types.
 */
#include "platform/os/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace os {
namespace {

constexpr long s_timeout_seconds = 30;

struct Body {
    std::string bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

std::size_t appendChunk(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t length = size * count;
    // A body of exactly maxBytes passes. With a limit of 100 and 90 bytes held, a chunk of 20 is
    // refused whole.
    if (body->bytes.size() + length > body->maxBytes) {
        body->tooLarge = true;
        // curl treats a count other than the one it delivered as a write error and stops.
        return 0;  // ends the transfer
    }
    body->bytes.append(data, length);
    return length;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string value(text);
    // The text was allocated by curl and has to be released by curl, after the copy is made.
    curl_free(text);
    return value;
}

// The scheme of an allowed address ("https", or "http" to loopback).
std::string checkedScheme(const std::string& address) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        throw std::invalid_argument("invalid address: " + address);
    }
    const std::string scheme = urlPart(url.get(), CURLUPART_SCHEME);
    const std::string host = urlPart(url.get(), CURLUPART_HOST);
    // curl keeps the brackets around an IPv6 host, so the comparison includes them.
    const bool loopback = host == "127.0.0.1" || host == "[::1]" || host == "localhost";
    if (scheme != "https" && !(scheme == "http" && loopback)) {
        throw std::invalid_argument("address not allowed (https only): " + address);
    }
    return scheme;
}

}  // namespace

std::string httpGet(const std::string& url, std::size_t maxBytes) {
    const std::string scheme = checkedScheme(url);
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        throw std::runtime_error("Error send request (" + std::to_string(CURLE_FAILED_INIT) + ")");
    }
    Body body;
    body.maxBytes = maxBytes;
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    // A redirect would lead to an address that checkedScheme has not seen, so it is not followed.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "InetURL/1.0");
    // Keeps curl from using signals for its timeouts, which would affect the whole process when
    // several threads are running.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, s_timeout_seconds);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendChunk);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    const CURLcode status = curl_easy_perform(h);
    // Must be tested before status: stopping the transfer in appendChunk also makes curl report an
    // error, which would hide the real reason.
    if (body.tooLarge) {
        throw std::length_error("response larger than " + std::to_string(maxBytes) + " bytes");
    }
    if (status != CURLE_OK) {
        throw std::runtime_error("Error send request (" + std::to_string(status) + ")");
    }
    return body.bytes;
}

}  // namespace os
