#pragma once

struct MessageActions;
class MessageTarget;

// Carries out what a message asks for, in order: the Dornel process id, then
// the new project (whose files replace the application's pending files) or
// the project to open, then the selection.
void performMessageActions(const MessageActions& actions, MessageTarget& target);
