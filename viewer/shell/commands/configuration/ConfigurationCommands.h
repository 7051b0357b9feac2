#pragma once

#include "viewer/shell/commands/processing/RibbonElementState.h"

#include <string>

class COmbrel2Doc;
class FrameConfiguration;
class FrameState;

// What the commands of the "Traited configuration" panel work on: the
// frame's state and configuration, and the active document (none when no
// child frame or no document is active). The user and the language are the
// document's.
struct ConfigurationCommandContext {
    FrameState& frame;
    FrameConfiguration& configuration;
    COmbrel2Doc* document = nullptr;
};

// Each command takes the text of the configuration combo's edit box as the
// configuration's name and does nothing without a document. The built-in
// "default" and "default_device" are never saved over or deleted, and a
// name that cannot name a file of the configuration folder (one with a '/',
// "..", empty...) is refused with a message.

// The stored configuration of that name becomes the one in use.
void onComboConfig(ConfigurationCommandContext& context, const std::string& name);
// Stores the configuration in use under the name, after asking before
// overwriting a stored one, and makes it the one in use. The stored record is
// the one in use with the default global grid on.
void onSaveConfig(ConfigurationCommandContext& context, const std::string& name);
// Deletes the stored configuration of that name, after asking, then makes the
// first stored configuration the one in use. A file that cannot be removed
// is reported and stays in the list.
void onDeleteConfig(ConfigurationCommandContext& context, const std::string& name);

// The combo needs a document; the buttons also a name other than the two
// built-in ones in the combo's edit box.
RibbonElementState comboConfigState(const ConfigurationCommandContext& context);
RibbonElementState saveConfigState(const ConfigurationCommandContext& context,
                                   const std::string& editText);
RibbonElementState deleteConfigState(const ConfigurationCommandContext& context,
                                     const std::string& editText);
