/*
 * Keeps handlers and update rules in a map ordered by command id and confines a std::exception to
 * the command that threw it, so one failing rule does not stop the others. Exceptions of other
 * types pass through to the caller.
 */
#include "viewer/shell/program/mainframe/FrameCommandTable.h"

#include "journal/Journal.h"

#include <exception>

void FrameCommandTable::add(unsigned int commandId, Handler handler, UpdateRule update) {
    m_commands[commandId] = Command{std::move(handler), std::move(update)};
}

void FrameCommandTable::setHandler(unsigned int commandId, Handler handler) {
    // An id not seen before gets a new entry without an update rule.
    m_commands[commandId].handler = std::move(handler);
}

bool FrameCommandTable::run(unsigned int commandId) const {
    const auto command = m_commands.find(commandId);
    if (command == m_commands.end()) {
        return false;
    }
    // A command without a handler still counts as known, hence true.
    if (!command->second.handler) {
        return true;
    }
    try {
        command->second.handler();
    } catch (const std::exception& error) {
        Journal::error() << "CMainFrame::OnCommand(" << commandId << ") : " << error.what()
                         << std::endl;
    }
    return true;
}

std::vector<std::pair<unsigned int, RibbonElementState>> FrameCommandTable::states() const {
    std::vector<std::pair<unsigned int, RibbonElementState>> states;
    for (const auto& [commandId, command] : m_commands) {
        // Skipped, as calling an empty std::function would throw.
        if (!command.update) {
            continue;
        }
        try {
            if (const std::optional<RibbonElementState> state = command.update()) {
                states.emplace_back(commandId, *state);
            }
        } catch (const std::exception& error) {
            Journal::error() << "CMainFrame::OnUpdateCommand(" << commandId
                             << ") : " << error.what() << std::endl;
        }
    }
    return states;
}
