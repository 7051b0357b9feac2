/*
 * Binds the update ribbon command to a check that reports through the frame's prompt. A newer
 * version is announced from inside the check by the installed notifier, while the up-to-date text
 * and failures are shown here.
 */
#include "viewer/shell/commands/tools/UpdateCheck.h"

#include "commonkit/UpdateCheck.h"
#include "viewer/shell/commands/tools/ToolTexts.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/ribbon/RibbonCommandIds.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>

namespace {

// The announcement of a newer version reaches the user through the prompt
// while the check runs; the viewer shows it nowhere else.
class PromptUpdateNotifier {
public:
    explicit PromptUpdateNotifier(ViewerPrompt& prompt) {
        CommonKit::setUpdateNotifier(
            [&prompt](const std::string& text) { prompt.showMessage(text, MessageIcon::None); });
    }
    ~PromptUpdateNotifier() { CommonKit::setUpdateNotifier(nullptr); }
    PromptUpdateNotifier(const PromptUpdateNotifier&) = delete;
    PromptUpdateNotifier& operator=(const PromptUpdateNotifier&) = delete;
};

void checkForUpdate(FrameCommandContext& context, COmbrel2Doc*) {
    const AppLanguage language = context.app.language;
    // Declared outside the try block so that it covers the whole check. Its callback holds a
    // reference to the prompt, so the destructor must take it out on every exit.
    const PromptUpdateNotifier notifier(context.prompt);
    try {
        bool launched = false;
        // False, also the answer when no server is set, leads to the up-to-date message.
        if (!CommonKit::checkUpdateSoft(SoftwareZelvo::Ombrel2, launched, toolText<84>(language),
                                        toolText<85>(language))) {
            context.prompt.showMessage(toolText<86>(language), MessageIcon::None);
        }
    } catch (const std::exception& error) {
        context.prompt.showMessage(error.what(), MessageIcon::None);
    }
}

} // namespace

FrameCommand updateCheckCommand() {
    return {RibbonCommand::ID_CHECK_UPDATE, checkForUpdate, nullptr};
}
