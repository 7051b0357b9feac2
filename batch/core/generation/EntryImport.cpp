/*
 * Turns a caught exception into a one-line error in the journal.
 */
#include "batch/core/generation/EntryImport.h"

#include "journal/Journal.h"

void logAddFileError(const std::string& path, const std::exception& error) {
    Journal::error() << "Error in add file : " << path << " (" << error.what() << ")" << std::endl;
}
