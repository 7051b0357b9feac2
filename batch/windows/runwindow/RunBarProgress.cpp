/*
 * Both overloads drop the id and its arguments and pass an empty string to the inherited text
 * overload.
 */
#include "batch/windows/runwindow/RunBarProgress.h"

void RunBarProgress::SetBarText(unsigned int, const std::string&, const std::string&) {
    SetBarText(std::string());
}

void RunBarProgress::SetBarText(unsigned int) {
    SetBarText(std::string());
}
