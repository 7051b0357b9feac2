#pragma once

namespace fuzzing {

// Empties the Journal's queue when a fuzz input is done. Nothing reads the
// log in a fuzz target, and a long run would otherwise keep every line the
// readers wrote until it runs out of memory. Every target makes one at the
// top of LLVMFuzzerTestOneInput.
class JournalDrain {
public:
    JournalDrain() = default;
    JournalDrain(const JournalDrain&) = delete;
    JournalDrain& operator=(const JournalDrain&) = delete;
    ~JournalDrain();
};

} // namespace fuzzing
