#pragma once

#include <cstdint>

class COmbrel2Doc;

// How a click on a stack in the reject-stack mode changes the document's
// rejected stacks: a plain click leaves only that stack, Shift extends the
// rejected block up to it, Ctrl adds it or takes it out.
enum class StackClickMode { only, range, toggle };

void selectClickedStack(COmbrel2Doc& document, std::uint64_t stack, StackClickMode mode);
