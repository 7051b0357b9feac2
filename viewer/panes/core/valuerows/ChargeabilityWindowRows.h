#pragma once

#include "commonkit/Language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class BareInjectionResult;

// The rows M1, M2, ... of a chargeability-window list, one per IP window of
// the decay (after switch-off) or the rising part (during injection) of
// the current result.

// The rows a list holds before its first result.
inline constexpr std::size_t s_initial_window_rows = 20;

// "M" translated, followed by the row's number from 1.
std::string windowRowTitle(AppLanguage language, std::size_t number);

// The windows of that part of the result's positive polarity: the rows the
// list must hold.
std::size_t windowCount(const BareInjectionResult& result, bool decay);

struct WindowRowText {
    std::string text;
    std::string tooltip;
};

// The texts of the first rows (at most rowCount): each window's chargeability
// of both polarities in mV/V, fixed with 3 decimals, and "+/- " with its
// error as tooltip; a window without error gets "+/- 0" in the rising list
// and no tooltip in the decay list. None for the decay of an injection
// without off time, whose rows keep their texts.
std::optional<std::vector<WindowRowText>> windowRowTexts(const BareInjectionResult& result,
                                                         bool decay, std::size_t rowCount);
