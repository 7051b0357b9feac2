#pragma once

#include <cstdint>
#include <filesystem>
#include <locale>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A registry of file-reader types chosen by file extension: the types in
// registration order (a type's id is its position) and the extension keys
// (the extension with its dot, lower-cased character by character with the
// global locale) that select them. Each reader family keeps its own instance
// as a function-local static in its library; registrations happen while
// libraries load, lookups only read afterwards.
template <class Creator> class FileTypeRegistry {
public:
    // Appends the type and returns its id. Throws std::invalid_argument, and
    // registers nothing, when one of the extensions or the (case-sensitive)
    // name is already registered. An extension listed twice in one call is
    // kept once.
    std::uint64_t add(const std::string& typeName, const std::vector<std::string>& extensions,
                      Creator create) {
        for (const std::string& extension : extensions) {
            if (m_extensions.contains(extensionKey(extension)))
                throw std::invalid_argument(
                    "trying to register several times the file reader reading extension: " +
                    extension);
        }
        for (const auto& entry : m_creators) {
            if (entry.first == typeName)
                throw std::invalid_argument(
                    "trying to register several times the file reader type name: " + typeName);
        }
        const std::uint64_t id = m_creators.size();
        m_creators.emplace_back(typeName, create);
        for (const std::string& extension : extensions)
            m_extensions.emplace(extensionKey(extension), id);
        return id;
    }

    // The creator registered for the path's extension, or null for a path
    // without extension or with one that no type reads.
    Creator find(const std::string& path) const {
        const std::string extension = std::filesystem::path(path).extension().string();
        if (extension.empty())
            return nullptr;
        const auto found = m_extensions.find(extensionKey(extension));
        return found == m_extensions.end() ? nullptr : m_creators[found->second].second;
    }

    // Every extension key with the name of the type that reads it.
    std::map<std::string, std::string> extensionTypeNames() const {
        std::map<std::string, std::string> names;
        for (const auto& [key, id] : m_extensions)
            names.emplace(key, m_creators[id].first);
        return names;
    }

private:
    static std::string extensionKey(const std::string& extension) {
        const std::locale locale;
        std::string key = extension;
        for (char& c : key)
            c = std::tolower(c, locale);
        return key;
    }

    std::vector<std::pair<std::string, Creator>> m_creators;
    std::map<std::string, std::uint64_t> m_extensions;
};
