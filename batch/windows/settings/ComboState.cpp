/*
 * Keeps the selection of a drop-down list as an index into its entries. The exact searches leave
 * the selection alone when nothing matches, while the others fall back to the first entry or, in
 * an empty list, to none.
 */
#include "batch/windows/settings/ComboState.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameLetter(char left, char right) {
    // tolower() is undefined for negative values, which a plain char above 127 can have, hence the
    // casts.
    return std::tolower(static_cast<unsigned char>(left)) ==
           std::tolower(static_cast<unsigned char>(right));
}

bool beginsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    // The length is tested first because std::equal reads as many characters of the text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), sameLetter);
}

} // namespace

const ComboItem* ComboState::selectedItem() const {
    // Both fields are public, so an index left over from a longer list is possible and counts as
    // no selection.
    if (selected < 0 || static_cast<std::size_t>(selected) >= items.size()) {
        return nullptr;
    }
    return &items[static_cast<std::size_t>(selected)];
}

bool ComboState::selectText(const std::string& text) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const ComboItem& item) { return item.text == text; });
    if (found == items.end()) {
        return false;
    }
    selected = static_cast<int>(found - items.begin());
    return true;
}

bool ComboState::selectData(int data) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const ComboItem& item) { return item.data == data; });
    if (found == items.end()) {
        return false;
    }
    selected = static_cast<int>(found - items.begin());
    return true;
}

void ComboState::selectFirst() {
    selected = items.empty() ? s_none : 0;
}

void ComboState::selectPrefixOrFirst(const std::string& prefix) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const ComboItem& item) {
        return beginsWithIgnoringCase(item.text, prefix);
    });
    // With "Alpha" and "Beta", the prefix "be" selects 1 and "x" falls back to 0.
    selected = found == items.end() ? (items.empty() ? s_none : 0)
                                    : static_cast<int>(found - items.begin());
}
