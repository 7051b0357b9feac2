#pragma once

#include <functional>
#include <string>

class ProgressWindow;
struct DocumentContext;

// Runs the worker in the two-bar progress window of adding files ("Please
// wait...", bar 0 counting files, bar 1 the data of the current file), then
// shows the summary that the worker left, when it left one: with the warning
// icon when it lists files not added, else with the information icon.
void runImportWindow(
    DocumentContext& context,
    const std::function<void(ProgressWindow& window, std::string& summary)>& worker);
