#pragma once

#include <string>

#include "platform/exceptions/MessageException.h"

namespace CommonKit::exception {

// Thrown by operations that exist in an interface but not (yet) in the
// class at hand.
class NotImplementedException : public MessageException {
public:
    NotImplementedException() : MessageException("Not implemented") {}
    explicit NotImplementedException(const std::string& message) : MessageException(message) {}
};

}  // namespace CommonKit::exception
