#include "commonkit/CEXTDLLState.h"

#include "commonkit/StringTables.h"

namespace {

// The tables are kept for the life of the process, so a plain pointer is safe.
thread_local const StringTable* t_current = nullptr;

}  // namespace

CEXTDLLState::CEXTDLLState(const std::string& libraryName) : m_saved(t_current) {
    if (libraryName.empty()) {
        return;
    }
    if (const auto table = StringTables::load(libraryName)) {
        t_current = table.get();
    }
}

CEXTDLLState::~CEXTDLLState() {
    t_current = m_saved;
}

const StringTable* CEXTDLLState::current() {
    return t_current;
}
