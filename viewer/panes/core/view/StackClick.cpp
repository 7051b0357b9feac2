/*
 * Applies a click on a stack to the document's rejected stacks, according to the click mode.
 */
#include "viewer/panes/core/view/StackClick.h"

#include "viewer/document/document/COmbrel2Doc.h"

void selectClickedStack(COmbrel2Doc& document, std::uint64_t stack, StackClickMode mode) {
    switch (mode) {
    case StackClickMode::range:
        document.addRejectedStackRange(stack);
        break;
    case StackClickMode::toggle:
        // erase returns 0 when the stack was not rejected, and only then is it added.
        if (document.rejectedStacks.erase(stack) == 0) {
            document.addRejectedStack(stack);
        }
        break;
    case StackClickMode::only:
        document.resetRejectedStacks(false);
        document.addRejectedStack(stack);
        break;
    }
}
