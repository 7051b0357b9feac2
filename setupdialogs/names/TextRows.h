#pragma once

#include "setupdialogs/names/SetupDialogsStrings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A value shown to users as the text of a string-table entry.
template <typename Key> struct TextRow {
    Key key;
    const StringEntry* text;
};

// The text, in the language, of the first row that holds the key; nothing
// when no row holds it. Every call looks the text up again.
template <typename Key>
std::optional<std::string> findText(AppLanguage language, std::span<const TextRow<Key>> rows,
                                    const Key& key) {
    for (const TextRow<Key>& row : rows) {
        if (row.key == key) {
            return loadText(language, *row.text);
        }
    }
    return std::nullopt;
}

// The key of the first row, in table order, whose text in the language equals
// the given text (case-sensitive, whole text); nothing when none does.
template <typename Key>
std::optional<Key> findKey(AppLanguage language, std::span<const TextRow<Key>> rows,
                           const std::string& text) {
    for (const TextRow<Key>& row : rows) {
        if (loadText(language, *row.text) == text) {
            return row.key;
        }
    }
    return std::nullopt;
}

// A type name under which SignalCore registers a processing class.
using TypeNameRow = TextRow<std::string_view>;

// The text of the type name; a name that no row holds passes through.
inline std::string textOfTypeName(AppLanguage language, std::span<const TypeNameRow> rows,
                                  const std::string& typeName) {
    return findText<std::string_view>(language, rows, typeName).value_or(typeName);
}

// The type name of the text; a text that no row gives passes through.
inline std::string typeNameOfText(AppLanguage language, std::span<const TypeNameRow> rows,
                                  const std::string& text) {
    return std::string(findKey<std::string_view>(language, rows, text).value_or(text));
}
