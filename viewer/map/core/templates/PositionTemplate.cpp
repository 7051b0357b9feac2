/*
 * Holds what the two templates share: reading lines, matching headers and writing the finished
 * text. isLightTemplate tells the formats apart from the first line alone, so a caller can pick
 * the class before reading the file in full.
 */
#include "viewer/map/core/templates/PositionTemplate.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "viewer/document/csvexport/ReplacingOutputFile.h"
#include "viewer/map/core/templates/CompleteTemplate.h"
#include "viewer/map/core/templates/LightTemplate.h"

#include <fstream>
#include <stdexcept>

namespace Parser::Positions {

bool readLine(std::istream& stream, std::string& line) {
    if (!std::getline(stream, line))
        return false;
    // The files are opened in binary mode, so the '\r' of a CR LF ending arrives here; left in
    // place it would stick to the last field and break the header match.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool matchesNames(const std::vector<std::string>& fields, const std::vector<std::string>& names) {
    // One trailing separator still matches because split yields no final empty field, but two
    // leave an extra field and fail.
    if (fields.size() != names.size())
        return false;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (CommonKit::tolower(fields[index]) != CommonKit::tolower(names[index]))
            return false;
    }
    return true;
}

bool Template::checkHeader(const std::vector<std::string>& fields) const {
    return matchesNames(fields, getHeader());
}

std::string Template::getHeaderLine() const {
    std::string line;
    for (const std::string& name : getHeader()) {
        if (!line.empty())
            line += getSeparator();
        line += name;
    }
    return line;
}

bool Template::writeText(const std::filesystem::path& path, const std::string& text,
                         const std::string& context) {
    ReplacingOutputFile file(path);
    if (!file.isOpen()) {
        Journal::error() << context << " : cannot write " << path.string() << std::endl;
        return false;
    }
    file.stream() << text;
    // The write itself is not checked; an error is known only from the text commit returns, and an
    // empty text means success.
    const std::string failure = file.commit();
    if (!failure.empty()) {
        Journal::error() << context << " : " << failure << std::endl;
        return false;
    }
    return true;
}

bool Template::isLightTemplate(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw std::invalid_argument(path.string() + " not exist");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Failed to open " + path.string());
    std::string line;
    // An empty file leaves the line empty, which splits into no fields and so does not match the
    // light header.
    readLine(file, line);
    LightTemplate light(AppLanguage::English);
    light.detectSeparator(line);
    const std::vector<std::string> fields = light.split(line);
    if (light.checkHeader(fields))
        return true;
    // The fields were already split with the detected separator, so the complete template only
    // compares names and needs no detection of its own.
    if (CompleteTemplate(AppLanguage::English).checkHeader(fields))
        return false;
    throw std::runtime_error("Bad header format");
}

} // namespace Parser::Positions
