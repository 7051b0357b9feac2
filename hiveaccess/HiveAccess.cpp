/*
 * Stores and reads int, bool and text values through the registry functions, as four-byte
 * REG_DWORD or zero-ended REG_SZ data. Each read or write opens the key for itself and closes it
 * on return, so no handle outlives a call. The bool and literal overloads convert their value and
 * hand it to the int and string overloads, which do the encoding. A failed write logs a message
 * and returns false, while a failed read gives the default.
 */
#include "hiveaccess/HiveAccess.h"

#include "journal/Journal.h"


namespace HiveAccess {
namespace {

// Closes an open key when it ends.
class OpenKey {
public:
    OpenKey() = default;
    // A copy would close the same key a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (m_key != nullptr) {
            RegCloseKey(m_key);
        }
    }
    HKEY* address() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// The value's bytes when it has the given type, else nothing.
bool readValue(HKEY key, const std::string& name, DWORD wantedType, std::string& bytes) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Without a buffer the query fetches only type and size, so a value of another type is refused
    // before its bytes are read.
    if (RegQueryValueExA(key, name, &type, nullptr, &size) != ERROR_SUCCESS || type != wantedType) {
        return false;
    }
    bytes.assign(size, '\0');
    // size goes in as the room in bytes and comes back as the length read; a value whose length
    // changed between the two queries is refused.
    return RegQueryValueExA(key, name, nullptr, reinterpret_cast<unsigned char*>(bytes.data()), &size) ==
               ERROR_SUCCESS &&
           size == bytes.size();
}

}  // namespace

bool setValue(int value, const std::string& name, const std::string& keyPath, HKEY root) {
    OpenKey key;
    LSTATUS status = RegCreateKeyExA(root, keyPath, key.address());
    if (status != ERROR_SUCCESS) {
        // The status text brings its own line end, so a flush is enough; without it the message
        // would stay in the stream's buffer.
        Journal::error() << getError(status) << std::flush;
        return false;
    }
    // Shifts on the unsigned form are well defined for negative values too. The lowest byte goes
    // first: -2 is 0xFFFFFFFE and is stored as FE FF FF FF.
    const auto bits = static_cast<DWORD>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8U),
                                    static_cast<unsigned char>(bits >> 16U), static_cast<unsigned char>(bits >> 24U)};
    status = RegSetValueExA(key.get(), name, REG_DWORD, bytes, sizeof bytes);
    if (status != ERROR_SUCCESS) {
        Journal::error() << getError(status) << std::flush;
        return false;
    }
    return true;
}

bool setValue(bool value, const std::string& name, const std::string& keyPath, HKEY root) {
    return setValue(value ? 1 : 0, name, keyPath, root);
}

bool setValue(const std::string& value, const std::string& name, const std::string& keyPath, HKEY root) {
    OpenKey key;
    LSTATUS status = RegCreateKeyExA(root, keyPath, key.address());
    if (status != ERROR_SUCCESS) {
        Journal::error() << "Fail create key in registry (key registry : " << keyPath << ") error " << status
                         << " : " << getError(status) << std::flush;
        return false;
    }
    // The closing zero byte is part of the data and counts in its size: "abc" takes 4 bytes, an
    // empty text 1.
    const std::string data = value + '\0';
    status = RegSetValueExA(key.get(), name, REG_SZ, reinterpret_cast<const unsigned char*>(data.data()),
                            static_cast<DWORD>(data.size()));
    if (status != ERROR_SUCCESS) {
        Journal::error() << "Fail set value " << value << " in registry (id : " << name
                         << " key registry : " << keyPath << ") error " << status << " : " << getError(status)
                         << std::flush;
        return false;
    }
    return true;
}

// A pointer converts to bool in preference to std::string, so without this overload a literal
// would be stored as 1. The pointer must not be null.
bool setValue(const char* value, const std::string& name, const std::string& keyPath, HKEY root) {
    return setValue(std::string(value), name, keyPath, root);
}

int getValue(const std::string& name, const std::string& keyPath, int defaultValue, HKEY root) {
    OpenKey key;
    std::string bytes;
    if (RegCreateKeyExA(root, keyPath, key.address()) != ERROR_SUCCESS ||
        !readValue(key.get(), name, REG_DWORD, bytes) || bytes.size() != 4) {
        return defaultValue;
    }
    DWORD bits = 0;
    // Starts at the highest byte: FE FF FF FF builds up to 0xFFFFFFFE, which is -2. The cast to
    // unsigned char keeps a negative char from spreading its sign bits.
    for (int k = 3; k >= 0; --k) {
        bits = (bits << 8U) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(k)]);
    }
    return static_cast<int>(bits);
}

bool getValue(const std::string& name, const std::string& keyPath, bool defaultValue, HKEY root) {
    return getValue(name, keyPath, defaultValue ? 1 : 0, root) != 0;
}

std::string getValue(const std::string& name, const std::string& keyPath, const std::string& defaultValue,
                     HKEY root) {
    OpenKey key;
    std::string bytes;
    if (RegCreateKeyExA(root, keyPath, key.address()) != ERROR_SUCCESS ||
        !readValue(key.get(), name, REG_SZ, bytes)) {
        return defaultValue;
    }
    // With no zero byte, find gives npos and substr keeps the whole text.
    return bytes.substr(0, bytes.find('\0'));
}

std::string getValue(const std::string& name, const std::string& keyPath, const char* defaultValue, HKEY root) {
    return getValue(name, keyPath, std::string(defaultValue), root);
}

bool isKeyExist(const std::string& subKey, const std::string& keyPath, HKEY root) {
    OpenKey key;
    return RegOpenKeyExA(root, keyPath + "\\" + subKey, key.address()) == ERROR_SUCCESS;
}

std::string getError(const long& status) {
    return RegStatusText(status);
}

void upgradeIeBrowserEmulation(const std::string& executableName) {
    setValue(11001, executableName, keyBrowserEmulation, HKEY_CURRENT_USER);
}

}  // namespace HiveAccess
