#pragma once

// What an update rule tells the ribbon about one element: whether it can be
// used, whether it shows a check mark, and for a combo the index of the item
// to show selected (-1 leaves the selection to the user).
struct RibbonElementState {
    bool enabled = false;
    bool checked = false;
    int selectedItem = -1;

    bool operator==(const RibbonElementState&) const = default;
};
