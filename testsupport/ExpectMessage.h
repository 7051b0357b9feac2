#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>

// Expects `call` to throw an Exception (or a class derived from it) whose
// what() is exactly `message`.
template <class Exception>
void expectMessage(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no exception; expected \"" << message << "\"";
    } catch (const Exception& error) {
        EXPECT_EQ(error.what(), message);
    }
}
