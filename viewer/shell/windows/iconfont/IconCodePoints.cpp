/*
 * Copies the icon list into a hash table on first use and hands out that same table afterwards.
 */
#include "viewer/shell/windows/iconfont/IconCodePoints.h"

#include "viewer/shell/windows/iconfont/IconCodePointList.h"

namespace {

IconCodePointTable buildIconCodePoints() {
    const std::span<const IconCodePoint> icons = iconCodePointList();
    IconCodePointTable table;
    table.reserve(icons.size());
    for (const IconCodePoint& icon : icons) {
        // When a name occurs twice, emplace keeps the first code point.
        table.emplace(icon.name, icon.codePoint);
    }
    return table;
}

} // namespace

const IconCodePointTable& getIconCodePoints() {
    static const IconCodePointTable table = buildIconCodePoints();
    return table;
}
