#pragma once

#include "commonkit/Color.h"

// The colours in which the shared input controls show the state of a value.
namespace status_colour {

inline constexpr COLORREF s_success = color::rgb(0, 128, 0); // as the program set it
inline constexpr COLORREF s_edited = color::rgb(0, 0, 255);  // changed by the user
inline constexpr COLORREF s_error = color::rgb(255, 0, 0);   // in error

} // namespace status_colour
