#include "recorderloader/tarkel/TarkelFileName.h"

#include "commonkit/TextUtilities.h"

#include <ctime>
#include <stdexcept>

namespace {

// The text from `from` up to `to` (clamped to the end of the text).
std::string between(const std::string& text, std::size_t from, std::size_t to) {
    if (from > text.size())
        throw std::out_of_range("invalid string position");
    return text.substr(from, to > from ? to - from : 0);
}

// The number at the start of the text, its low 16 bits kept.
std::uint16_t unsignedField(const std::string& text) {
    try {
        return static_cast<std::uint16_t>(std::stoul(text));
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoul argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stoul argument out of range");
    }
}

int calendarField(const std::string& text, std::size_t position) {
    try {
        return std::stoi(between(text, position, position + 2));
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoi argument");
    } catch (const std::out_of_range& error) {
        if (std::string(error.what()) == "invalid string position")
            throw;
        throw std::out_of_range("stoi argument out of range");
    }
}

bool kindIsVmn(const std::string& path, const std::string& lower) {
    const std::string extension = lower.substr(lower.size() - 4);
    if (extension == ".vmn" || extension == ".vrw")
        return true;
    if (extension == ".iab" || extension == ".irw")
        return false;
    throw std::invalid_argument("invalid file: " + path);
}

// After the last separator of either kind: BIN files join a recorded folder
// and a name with a backslash, whatever separators the folder holds.
std::size_t fileNameStart(const std::string& lower) {
    const std::size_t separator = lower.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The serial number in a folder named f<serial>dat just above the name.
void decodeFolderSerial(const std::string& lower, std::size_t nameStart,
                        std::uint16_t& serialNumber) {
    if (nameStart <= 9 || lower.compare(nameStart - 4, 3, "dat") != 0)
        return;
    const std::size_t f = lower.rfind('f', nameStart);
    if (f != std::string::npos && nameStart - f > 4)
        serialNumber = unsignedField(between(lower, f + 1, nameStart - 4));
}

// <A>MMDDYY?HHMMSS and the extension end the name: a local calendar time.
HighPrecisionTime decodeStartTime(const std::string& lower, std::size_t at) {
    std::tm local{};
    local.tm_mon = calendarField(lower, at + 1) - 1;
    local.tm_mday = calendarField(lower, at + 3);
    const int year = calendarField(lower, at + 5);
    local.tm_year = year < 80 ? 100 + year : year;
    local.tm_hour = calendarField(lower, at + 8);
    local.tm_min = calendarField(lower, at + 10);
    local.tm_sec = calendarField(lower, at + 12);
    return HighPrecisionTime::fromLocalTm(local);
}

} // namespace

void decodeTarkelFileName(const std::string& path, std::uint16_t& serialNumber,
                          std::uint16_t& userSerialNumber, bool& isVmn, HighPrecisionTime& start) {
    if (path.size() < 4)
        throw std::invalid_argument("invalid file: " + path);
    const std::string lower = CommonKit::tolower(path);
    isVmn = kindIsVmn(path, lower);

    const std::size_t nameStart = fileNameStart(lower);
    const std::size_t at = lower.find('@', nameStart);
    if (at == std::string::npos)
        return;

    // The kind's mark is looked for in the name before the at sign only, so
    // that folders such as "inbox" or "vp" above the file change nothing.
    const std::string name = lower.substr(nameStart, at - nameStart);
    const std::size_t markInName = name.rfind(isVmn ? "vp" : "in");
    const std::size_t dash = lower.find('-', nameStart);
    if (dash != std::string::npos && dash < at && markInName != std::string::npos &&
        nameStart + markInName < dash) {
        userSerialNumber = unsignedField(between(lower, nameStart + 2, dash));
        serialNumber = unsignedField(between(lower, dash + 1, at));
    } else {
        if (markInName != std::string::npos)
            userSerialNumber = unsignedField(between(lower, nameStart + markInName + 2, at));
        decodeFolderSerial(lower, nameStart, serialNumber);
    }

    if (lower.size() == at + 18)
        start = decodeStartTime(lower, at);
}
