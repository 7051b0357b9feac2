/*
 * A compile-time table of numbered texts that the panes look up by id: 41 gives "Frequency", to
 * which the spectrum pane appends " (Hz)".
 */
#pragma once

#include "commonkit/StringEntry.h"

// The texts of the chart panes' axes and legends.
inline constexpr StringEntry s_chartPaneTexts[] = {
    {41, "IDS_FREQUENCY", "Frequency", ""},
    {157, "IDS_PERIOD", "Time", "Period"},
    {30, "IDS_AVERAGE_VALUE", "Average value", ""},
    {61226, "IDS_TIME", "Time", ""},
    {61248, "IDS_CHARGEABILITY", "Chargeability", ""},
    {158, "IDS_NEGATIVE", "Negative", ""},
    {159, "IDS_POSITIVE", "Positive", ""},
    {160, "IDS_NEGATIVE_ERROR_LOW", "Negative Error Low", ""},
    {1, "IDS_NEGATIVE_ERROR_UP", "Negative Error Up", ""},
    {2, "IDS_POSITIVE_ERROR_LOW", "Positive Error Low", ""},
    {3, "IDS_POSITIVE_ERROR_UP", "Positive Error Up", ""},
    {4, "IDS_NEGATIVE_MODEL", "Negative Model", ""},
    {5, "IDS_POSITIVE_MODEL", "Positive Model", ""},
    {308, "IDS_POS_PP_WINDOWS", "Positive PP windows", ""},
    {309, "IDS_NEG_PP_WINDOWS", "Negative PP windows", ""},
    {311, "IDS_PP", "PP", ""},
    {307, "IDS_PP_WINDOWS", "PP windows", ""},
};
// The panes ask for a text by its number, so a number used twice would leave the lookup ambiguous;
// the build stops instead.
static_assert(hasUniqueIds(s_chartPaneTexts));
