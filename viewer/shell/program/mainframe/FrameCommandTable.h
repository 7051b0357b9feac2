#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The main frame's ribbon commands by command id: the handler, and the update
// rule that tells the ribbon how to show the element. The frame runs the
// handler when the user chooses the element, then asks every rule again.
class FrameCommandTable {
public:
    using Handler = std::function<void()>;
    // No state leaves the element as it is.
    using UpdateRule = std::function<std::optional<RibbonElementState>()>;

    // Sets the command of the id, replacing one set before.
    void add(unsigned int commandId, Handler handler, UpdateRule update = {});

    // Gives the command of the id this handler, keeping its update rule.
    void setHandler(unsigned int commandId, Handler handler);

    // Runs the handler; false when no command has the id. An exception that
    // leaves the handler is logged on the error stream and goes no further.
    bool run(unsigned int commandId) const;

    // The states that the update rules give, by command id; a rule that
    // throws is logged and gives none.
    std::vector<std::pair<unsigned int, RibbonElementState>> states() const;

    bool contains(unsigned int commandId) const { return m_commands.count(commandId) != 0; }

private:
    struct Command {
        Handler handler;
        UpdateRule update;
    };

    std::map<unsigned int, Command> m_commands;
};
