#include "viewer/shell/core/messages/MessageTokeniser.h"

namespace {

class Tokeniser {
public:
    void read(char character) {
        if (character == '"') {
            readQuote();
        } else if (character == ' ' && !m_inQuotes) {
            push();
        } else {
            m_current.text += character;
        }
    }

    std::vector<MessageToken> finish() {
        push();
        return std::move(m_tokens);
    }

private:
    void readQuote() {
        if (m_inQuotes) {
            push();
            m_inQuotes = false;
        } else {
            m_inQuotes = true;
            m_current.literal = true;
        }
    }

    void push() {
        if (!m_current.text.empty())
            m_tokens.push_back(std::move(m_current));
        m_current = {};
    }

    std::vector<MessageToken> m_tokens;
    MessageToken m_current;
    bool m_inQuotes = false;
};

} // namespace

std::vector<MessageToken> tokeniseMessage(const std::string& text) {
    if (text.starts_with('/'))
        return {{text, true}};
    Tokeniser tokeniser;
    for (const char character : text)
        tokeniser.read(character);
    return tokeniser.finish();
}
