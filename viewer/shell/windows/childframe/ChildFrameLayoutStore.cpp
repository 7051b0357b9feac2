/*
 * Keeps one block of bytes per section under the workspace key of HKEY_CURRENT_USER, turned into
 * base64 text when saved and decoded strictly when loaded.
 */
#include "viewer/shell/windows/childframe/ChildFrameLayoutStore.h"

#include "hiveaccess/HiveAccess.h"

namespace ChildFrameLayoutStore {
namespace {

const std::string s_valueName = "dockState";

std::string sectionKey(const std::string& section) {
    return HiveAccess::keyOmbrel2Workspace + "\\" + section;
}

} // namespace

bool exists(const std::string& section) {
    return HiveAccess::isKeyExist(section, HiveAccess::keyOmbrel2Workspace, HKEY_CURRENT_USER);
}

bool save(const std::string& section, const QByteArray& state) {
    return HiveAccess::setValue(state.toBase64().toStdString(), s_valueName, sectionKey(section),
                                HKEY_CURRENT_USER);
}

QByteArray load(const std::string& section) {
    // A read creates a missing key: look before reading.
    if (!exists(section)) {
        return {};
    }
    const std::string text =
        HiveAccess::getValue(s_valueName, sectionKey(section), std::string(), HKEY_CURRENT_USER);
    // With this option a character outside the base64 alphabet fails the whole decoding; the
    // default would skip it and return bytes nobody saved. An empty text decodes to an empty
    // array, so a missing value ends the same way.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

} // namespace ChildFrameLayoutStore
