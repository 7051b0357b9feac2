#pragma once

#include <QByteArray>
#include <string>

// The saved arrangement of the child frames' panes: the docking state's
// bytes, as base64 text in the value "dockState" of a section, a sub-key of
// the viewer's workspace key. The key store holds texts and numbers only.
namespace ChildFrameLayoutStore {

// The section that every child frame saves its layout in.
inline const std::string childFrameSection = "ChildFrame";

// Whether the section exists, that is whether a layout was saved.
bool exists(const std::string& section);
// Stores the bytes in the section, creating it; false (logged by the key
// store) when they cannot be written.
bool save(const std::string& section, const QByteArray& state);
// The bytes saved in the section; empty when the section or its value is
// missing or the value is not base64 text. Creates nothing.
QByteArray load(const std::string& section);

} // namespace ChildFrameLayoutStore
