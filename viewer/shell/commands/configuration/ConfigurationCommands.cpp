/*
 * Carries out picking, saving and deleting a named processing configuration, and tells the ribbon
 * when these are enabled. Save and delete share a chain of checks: a document, a name that is not
 * built in, a valid name, then the user's consent where a stored file is at stake. Nothing is
 * changed until the chain has passed. After that the files, the setup in use and the combo's list
 * are brought into line, in that order. Questions and errors go through the document's prompt in
 * the application's language.
 */
#include "viewer/shell/commands/configuration/ConfigurationCommands.h"

#include "commonkit/StringEntry.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr StringEntry s_configurationStrings[] = {
    {186, "IDS_CONFIG_EXIST_WOULD_LIKE_ERASE",
     "This configuration already exist.\nWould you like erase it?", ""},
    {200, "IDS_WOULD_LIKE_ERASE_CONFIG", "Would you like erase this configuration ?", ""},
    {249, "IDS_ERROR", "Error", ""},
};
// The texts are looked up by id, so a repeated id stops the build here.
static_assert(hasUniqueIds(s_configurationStrings));

// Constructing the static object below registers the English texts during static initialisation,
// without a call from elsewhere.
struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_configurationStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

// The id is a template argument, so each use names its text as a constant.
template <unsigned int Id> std::string configurationText(const COmbrel2Doc& document) {
    return viewerText(document.context().app.language, findStringEntry<Id>(s_configurationStrings));
}

// The comparison is exact, case included: "Default" is not protected.
bool isProtected(const std::string& name) {
    return name == ProcessingSetup::getNameDefaultConfig() ||
           name == ProcessingSetup::getNameDefaultDeviceConfig();
}

void showError(const COmbrel2Doc& document, const std::string& reason) {
    document.context().prompt.showMessage(configurationText<249>(document) + " : " + reason,
                                          MessageIcon::Error);
}

// A name that would write or remove a file outside the configuration folder
// is told to the user.
bool acceptsName(const COmbrel2Doc& document, const std::string& name) {
    if (ProcessingSetup::isValidConfigName(name)) {
        return true;
    }
    showError(document, "invalid configuration name : \"" + name + "\"");
    return false;
}

bool userAgrees(const COmbrel2Doc& document, const std::string& question) {
    // No is the default answer, so that confirming without reading keeps the stored file.
    return document.context().prompt.askYesNo(question, MessageIcon::None, PromptAnswer::No);
}

// The configuration in use as it is stored under a new name.
ProcessingSetup recordToStore(const ProcessingSetup& inUse) {
    // Works on a copy of the options; the configuration passed in is not changed.
    Options options = inUse.getOptions();
    options.setDefaultGlobalGridCheckbox(true);
    return ProcessingSetup(inUse.getProcess(), options);
}

// False, with the user told why, when the file stays.
bool removeConfigurationFile(const COmbrel2Doc& document, const std::string& name) {
    const std::filesystem::path file = ProcessingSetup::getPathFolderConfig() / name;
    std::error_code error;
    // The error_code overload reports failure instead of throwing. A file that is already gone is
    // no error for it, so the function then returns true.
    std::filesystem::remove(file, error);
    if (error) {
        showError(document, file.string() + " : " + error.message());
        return false;
    }
    return true;
}

// Looks at the built-in names alone. Text that is no valid file name, such as "a/b", leaves the
// buttons enabled and is refused with a message on the click.
RibbonElementState buttonState(const ConfigurationCommandContext& context,
                               const std::string& editText) {
    return {.enabled = context.document != nullptr && !isProtected(editText)};
}

} // namespace

void onComboConfig(ConfigurationCommandContext& context, const std::string& name) {
    if (context.document != nullptr) {
        context.configuration.selectConfiguration(name);
    }
}

void onSaveConfig(ConfigurationCommandContext& context, const std::string& name) {
    // A built-in name ends the command silently; an invalid one is reported by acceptsName. Both
    // checks come before the name is used to look for a file.
    if (context.document == nullptr || isProtected(name) || !acceptsName(*context.document, name)) {
        return;
    }
    // The question is asked only if the name is already stored; a new name goes straight to
    // saving.
    if (ProcessingSetup::isConfigExist(name) &&
        !userAgrees(*context.document, configurationText<186>(*context.document))) {
        return;
    }
    // The adjusted record replaces the frame's setup before it is saved, so the file and the setup
    // in use agree. The combo is refilled after the save, when the new file can be listed.
    context.frame.setup = recordToStore(context.frame.setup);
    context.frame.setup.saveConfig(name);
    context.configuration.fillConfigurationCombo();
    context.frame.storeConfigurationChoice();
}

void onDeleteConfig(ConfigurationCommandContext& context, const std::string& name) {
    if (context.document == nullptr || isProtected(name) || !acceptsName(*context.document, name) ||
        !ProcessingSetup::isConfigExist(name)) {
        return;
    }
    const COmbrel2Doc& document = *context.document;
    // The file is touched only after a Yes. If removal fails, the command ends here and the
    // selection and the list stay as they were.
    if (!userAgrees(document, configurationText<200>(document)) ||
        !removeConfigurationFile(document, name)) {
        return;
    }
    // Read after the removal, so the deleted name cannot be chosen again. An empty list falls back
    // to the default name.
    const std::vector<std::string> stored = ProcessingSetup::getListConfig();
    context.configuration.selectConfiguration(
        stored.empty() ? ProcessingSetup::getNameDefaultConfig() : stored.front());
    context.configuration.fillConfigurationCombo();
}

RibbonElementState comboConfigState(const ConfigurationCommandContext& context) {
    return {.enabled = context.document != nullptr};
}

RibbonElementState saveConfigState(const ConfigurationCommandContext& context,
                                   const std::string& editText) {
    return buttonState(context, editText);
}

RibbonElementState deleteConfigState(const ConfigurationCommandContext& context,
                                     const std::string& editText) {
    return buttonState(context, editText);
}
