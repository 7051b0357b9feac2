/*
 * Answers questions about a pane from one constant table, indexed by the enumerator's value, so
 * the rows must stand in the order of the enum. A caption is either fixed text or a text entry
 * resolved for the language at each call. The same entries are registered as built-in English
 * texts while the program's static objects are constructed.
 */
#include "viewer/shell/windows/childframe/ChildFramePane.h"

#include "viewer/shell/core/texts/ViewerText.h"

namespace {

constexpr StringEntry s_paneCaptions[] = {
    {12, "IDS_STACK", "Stack", ""},
    {61249, "IDS_RISING_CHARGEABILITY", "Rising Chargeability", ""},
    {6, "IDS_DECAY_CHARGEABILITY", "Decay Chargeability", ""},
    {7, "IDS_POSITION", "Position", ""},
    {8, "IDS_MAP", "Map", ""},
    {9, "IDS_VALUES", "Values", ""},
    {54, "IDS_CHARGEABILITY_DECAY", "Chargeability decay", ""},
    {53, "IDS_CHARGEABILITY_RISING", "Chargeability rising", ""},
    {32855, "IDS_SHOW_ACTIVES_OPTIONS", "Actives options", ""},
    {10, "IDS_I_WAVE", "I Wave", ""},
};
// Rows are looked up by id, so a duplicate id stops the build instead of hiding one of the texts.
static_assert(hasUniqueIds(s_paneCaptions));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_paneCaptions);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

struct PaneDescription {
    int controlId;
    Qt::DockWidgetArea side;
    const StringEntry* caption; // null for the fixed caption
    const char* fixedCaption;
    const char* captionSuffix;
};

// The lookup runs while compiling, so s_panes holds ready pointers into s_paneCaptions and nothing
// is searched at run time.
consteval const StringEntry* caption(unsigned int id) {
    return &findStringEntry(s_paneCaptions, id);
}

// In the order of ChildFramePane.
constexpr PaneDescription s_panes[] = {
    {319, Qt::BottomDockWidgetArea, nullptr, "FFT", ""},
    {320, Qt::BottomDockWidgetArea, caption(12), "", ""},
    {321, Qt::BottomDockWidgetArea, caption(61249), "", ""},
    {322, Qt::BottomDockWidgetArea, caption(6), "", ""},
    {334, Qt::LeftDockWidgetArea, caption(7), "", ""},
    {370, Qt::LeftDockWidgetArea, caption(8), "", ""},
    {335, Qt::RightDockWidgetArea, caption(9), "", ""},
    {371, Qt::RightDockWidgetArea, caption(54), "", " (mV/V)"},
    {400, Qt::RightDockWidgetArea, caption(53), "", " (mV/V)"},
    {376, Qt::RightDockWidgetArea, caption(32855), "", ""},
    {313, Qt::TopDockWidgetArea, caption(10), "", ""},
};
// Compares the number of rows only; their order has to be kept by hand when a pane is added.
static_assert(std::size(s_panes) == allChildFramePanes.size());

// The enumerator is the row number: ChildFramePane::map is 5 and gets the row with id 370.
const PaneDescription& description(ChildFramePane pane) {
    return s_panes[static_cast<std::size_t>(pane)];
}

} // namespace

int childFramePaneId(ChildFramePane pane) {
    return description(pane).controlId;
}

Qt::DockWidgetArea childFramePaneSide(ChildFramePane pane) {
    return description(pane).side;
}

std::string childFramePaneCaption(ChildFramePane pane, AppLanguage language) {
    const PaneDescription& described = description(pane);
    if (described.caption == nullptr) {
        return described.fixedCaption;
    }
    // The suffix is added after the lookup, so the unit is the same in each language.
    return viewerText(language, *described.caption) + described.captionSuffix;
}
