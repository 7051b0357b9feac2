/*
 * Keeps a list's current index in step with its items and picks a row's list by column.
 */
#include "viewer/panes/core/selector/SelectorList.h"

bool SelectorList::select(std::uint64_t id) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].id == id) {
            current = static_cast<int>(index);
            return true;
        }
    }
    // An unknown id still leaves the first item current, so false does not mean that nothing is
    // selected.
    current = items.empty() ? -1 : 0;
    return false;
}

void SelectorList::clear() {
    items.clear();
    current = -1;
}

SelectorList& SelectorRow::list(SelectorColumn column) {
    // Casting const away is valid because this overload runs on a non-const row.
    return const_cast<SelectorList&>(static_cast<const SelectorRow&>(*this).list(column));
}

const SelectorList& SelectorRow::list(SelectorColumn column) const {
    switch (column) {
    case SelectorColumn::device:
        return device;
    case SelectorColumn::start:
        return start;
    case SelectorColumn::channel:
        break;
    }
    return channel;
}

void SelectorRow::enable(bool enabled) {
    device.enabled = start.enabled = channel.enabled = buttonsEnabled = enabled;
}
