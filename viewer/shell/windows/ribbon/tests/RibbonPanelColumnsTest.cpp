/*
 * Checks how ribbonPanelColumns splits a panel's elements into columns. Each case pairs a panel,
 * mostly built by panelOf from a list of element kinds, with the expected columns, given as a kind
 * and the positions of the elements in the panel.
 */
#include "viewer/shell/windows/ribbon/RibbonPanelColumns.h"

#include <gtest/gtest.h>

namespace {

using Kind = RibbonPanelColumn::Kind;
using ElementKind = RibbonElementKind;

// The elements share one number and one text, so only their kind and position can influence the
// grouping.
RibbonPanel panelOf(std::initializer_list<ElementKind> kinds) {
    RibbonPanel panel;
    for (const ElementKind kind : kinds) {
        panel.elements.push_back(ribbonElement(kind, 1, "IDS_X"));
    }
    return panel;
}

struct ColumnsCase {
    const char* name;
    RibbonPanel panel;
    std::vector<RibbonPanelColumn> expected;
};

class RibbonPanelColumns : public testing::TestWithParam<ColumnsCase> {};

// Compares whole vectors, so the order of the columns and of the positions within them counts too.
TEST_P(RibbonPanelColumns, GroupsTheElements) {
    EXPECT_EQ(ribbonPanelColumns(GetParam().panel), GetParam().expected);
}

// In these cases a separator gets a column of its own and ends the run before it, and a longer run
// is cut after three: five elements give {0, 1, 2} and {3, 4}. A lone button or menu button is
// large, a lone check box small.
INSTANTIATE_TEST_SUITE_P(
    Panels, RibbonPanelColumns,
    testing::Values(
        ColumnsCase{"ComputePanel",
                    panelOf({ElementKind::button, ElementKind::separator, ElementKind::button,
                             ElementKind::button, ElementKind::button, ElementKind::separator,
                             ElementKind::toggleButton, ElementKind::toggleButton}),
                    {{Kind::large, {0}},
                     {Kind::separator, {1}},
                     {Kind::small, {2, 3, 4}},
                     {Kind::separator, {5}},
                     {Kind::small, {6, 7}}}},
        ColumnsCase{"LoneButtonIsLarge", panelOf({ElementKind::button}), {{Kind::large, {0}}}},
        ColumnsCase{
            "LoneMenuButtonIsLarge", panelOf({ElementKind::menuButton}), {{Kind::large, {0}}}},
        ColumnsCase{
            "LoneCheckBoxStaysSmall", panelOf({ElementKind::checkBox}), {{Kind::small, {0}}}},
        ColumnsCase{"FiveElementsMakeTwoColumns",
                    panelOf({ElementKind::listCombo, ElementKind::listCombo, ElementKind::listCombo,
                             ElementKind::checkBox, ElementKind::button}),
                    {{Kind::small, {0, 1, 2}}, {Kind::small, {3, 4}}}},
        ColumnsCase{"EmptyPanel", RibbonPanel{}, {}}),
    [](const testing::TestParamInfo<ColumnsCase>& info) { return info.param.name; });

} // namespace
