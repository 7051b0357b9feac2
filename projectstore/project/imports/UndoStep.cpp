#include "projectstore/project/imports/UndoStep.h"

#include "journal/Journal.h"

#include <exception>

void undoStep(const std::string& what, const std::function<void()>& step) noexcept {
    try {
        step();
    } catch (const std::exception& error) {
        Journal::warning() << "could not remove " << what << ": " << error.what() << std::endl;
    }
}
