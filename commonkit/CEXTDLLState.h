#pragma once

#include "commonkit/StringTable.h"

#include <string>

// Makes a language table the calling thread's current text source while it
// lives, and puts the previous one back when it ends. Guards nest; each must
// end on the thread that built it, in reverse order.
class CEXTDLLState {
public:
    // An empty name, or a table that cannot be read, keeps the current
    // source.
    explicit CEXTDLLState(const std::string& libraryName);
    CEXTDLLState(const CEXTDLLState&) = delete;
    CEXTDLLState& operator=(const CEXTDLLState&) = default;
    ~CEXTDLLState();

    // The calling thread's current table; null when none is set.
    static const StringTable* current();

private:
    const StringTable* m_saved;
};
