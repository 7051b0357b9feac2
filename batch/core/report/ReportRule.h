#pragma once

#include <string_view>

// The rule of 74 hyphens that closes the sections of the run's report.
inline constexpr std::string_view s_reportRule =
    "--------------------------------------------------------------------------";
static_assert(s_reportRule.size() == 74);
