/*
 * Pops queued messages in the destructor until has_log() reports an empty queue.
 */
#include "journal/fuzz/JournalDrain.h"

#include "journal/Journal.h"

namespace fuzzing {

JournalDrain::~JournalDrain() {
    Journal* journal = Journal::getInstance();
    while (journal->has_log())
        journal->pop_log();
}

} // namespace fuzzing
