#pragma once

#include "commonkit/Language.h"
#include "commonkit/SoftwareZelvo.h"

#include <span>
#include <string>
#include <string_view>

// One entry of a program's string table: its id, its symbol, the English
// text of the program's built-in table, and the default text that a lookup
// passes, which is shown when no table holds the id.
struct StringEntry {
    unsigned int id;
    std::string_view symbol;
    std::string_view englishText;
    std::string_view differingDefaultText; // empty when the default is the English text

    constexpr std::string_view defaultText() const {
        return differingDefaultText.empty() ? englishText : differingDefaultText;
    }
};

// The entry of an id in a table; an id that the table lacks does not compile.
template <std::size_t Size>
consteval const StringEntry& findStringEntry(const StringEntry (&table)[Size], unsigned int id) {
    for (const StringEntry& entry : table) {
        if (entry.id == id) {
            return entry;
        }
    }
    throw "the string table has no entry of this id";
}

// The same with the id as a template argument: the form for templates whose
// id is one of their own parameters, which some compilers do not evaluate at
// compile time when the id is passed as a function argument.
template <unsigned int Id, std::size_t Size>
consteval const StringEntry& findStringEntry(const StringEntry (&table)[Size]) {
    return findStringEntry(table, Id);
}

// Whether no two entries of a table share an id (two such entries would
// leave only one of them in the built-in table).
template <std::size_t Size> constexpr bool hasUniqueIds(const StringEntry (&table)[Size]) {
    for (std::size_t first = 0; first < Size; ++first) {
        for (std::size_t second = first + 1; second < Size; ++second) {
            if (table[first].id == table[second].id) {
                return false;
            }
        }
    }
    return true;
}

namespace CommonKit {

// The text of the program's entry in the language: that language's table,
// else the program's built-in English tables, else the default text (logged
// on the error stream).
std::string loadText(AppLanguage language, SoftwareZelvo software, const StringEntry& entry);

// Adds the English texts of the entries to the program's built-in tables.
void addBuiltInTexts(SoftwareZelvo software, std::span<const StringEntry> entries);

} // namespace CommonKit
