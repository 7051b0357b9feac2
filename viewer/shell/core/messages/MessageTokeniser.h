#pragma once

#include <string>
#include <vector>

// One token of a message of another program. A literal token was written as
// a value (some of it between double quotes, or the whole bare path): it is
// never taken as a key, so a sender can pass any text by quoting it.
struct MessageToken {
    std::string text;
    bool literal = false;

    bool operator==(const MessageToken&) const = default;
};

// Cuts the text of a message into tokens.
//
// A text that begins with "/" is one absolute path, taken whole: it is how
// Duvid hands a project back, its bytes unchanged, so that no space, quote or
// "-" inside a path can change its meaning.
//
// Any other text is read one character at a time. A space outside double
// quotes ends the current token. A double quote opens a quoted part, which
// goes on the current token; the next double quote ends the token. Quotes
// never become part of a token, and tokens are never empty. Every other byte,
// a zero byte included, goes on the current token.
std::vector<MessageToken> tokeniseMessage(const std::string& text);
