#pragma once

#include <string>
#include <vector>

// One entry of a drop-down list: the text shown and the number kept with it.
struct ComboItem {
    std::string text;
    int data = 0;

    friend bool operator==(const ComboItem&, const ComboItem&) = default;
};

// The entries of a drop-down list, in display order, and the selected one.
struct ComboState {
    static constexpr int s_none = -1;

    std::vector<ComboItem> items;
    int selected = s_none;

    // The selected entry; null when none is.
    const ComboItem* selectedItem() const;
    // Selects the first entry whose text equals the text; false (selection
    // unchanged) when none does.
    bool selectText(const std::string& text);
    // Selects the first entry whose data equals the number; false (selection
    // unchanged) when none does.
    bool selectData(int data);
    // Selects the first entry, or none in an empty list.
    void selectFirst();
    // Selects the first entry whose text begins with the prefix, ignoring the
    // letter case of ASCII letters, else the first entry.
    void selectPrefixOrFirst(const std::string& prefix);
};
