/*
 * Registers the main frame's texts under Ombrel2 while static objects are initialised, with no
 * explicit call.
 */
#include "viewer/shell/program/mainframe/MainFrameTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_mainFrameStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
