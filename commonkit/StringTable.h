#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// One table of user texts by numeric string id.
class StringTable {
public:
    StringTable() = default;
    explicit StringTable(std::map<unsigned int, std::string> texts) : m_texts(std::move(texts)) {}

    // The text of the id; null when the table does not hold it.
    const std::string* find(unsigned int id) const;

    // Reads a table file: one JSON object whose members are decimal ids with
    // their UTF-8 texts, e.g. {"57600": "Canal"}. Nothing for a missing,
    // oversized (above 16 MiB) or malformed file.
    static std::optional<StringTable> readFile(const std::filesystem::path& file);

private:
    std::map<unsigned int, std::string> m_texts;
};
