#pragma once

#include "commonkit/Language.h"

#include <array>
#include <cstddef>
#include <string>

class COmbrel2Doc;

// The ten processing options the active-options list shows, read-only: the
// choices stored in the document's current result when it holds one,
// otherwise those of the frame's configuration. The absolute-rho, polarity
// and A/B-position switches always come from the configuration.
inline constexpr std::size_t s_active_option_rows = 10;

// The translated title of a row; empty beyond the last row.
std::string activeOptionTitle(AppLanguage language, unsigned row);

// Whether the row's value is also its tooltip (rows 0 to 2, whose texts may
// not fit).
bool activeOptionHasTooltip(unsigned row);

// The values of the ten rows for the document in the language.
std::array<std::string, s_active_option_rows> activeOptionValues(const COmbrel2Doc& document,
                                                                 AppLanguage language);
