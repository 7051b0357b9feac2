#pragma once

#include <exception>
#include <string>
#include <utility>

namespace CommonKit::exception {

// Thrown by operations that exist in an interface but not (yet) in the
// class at hand.
class NotImplementedException : public std::exception {
public:
    NotImplementedException() : m_message("Not implemented") {}
    explicit NotImplementedException(const std::string& message) : m_message(message) {}
    NotImplementedException(const NotImplementedException&) = default;
    NotImplementedException(NotImplementedException&&) noexcept = default;
    NotImplementedException& operator=(const NotImplementedException&) = default;
    NotImplementedException& operator=(NotImplementedException&&) noexcept = default;
    ~NotImplementedException() override = default;

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

}  // namespace CommonKit::exception
