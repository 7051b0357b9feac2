#pragma once

#include <exception>
#include <string>
#include <utility>

// The one standard exception that carries a message of its own: thrown where
// a caller is promised a plain std::exception with a fixed text, and the base
// of the suite's named exceptions that carry a text.
class MessageException : public std::exception {
public:
    explicit MessageException(std::string message) : m_message(std::move(message)) {}

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
