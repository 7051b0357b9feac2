/*
 * Keeps the message given at construction and returns it from what(), whose pointer stays valid
 * until the exception is destroyed.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

// A std::exception that carries a message.
class MessageException : public std::exception {
public:
    explicit MessageException(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
