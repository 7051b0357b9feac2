/*
 * Registers the roll-along texts with CommonKit during static initialization, through the
 * constructor of a namespace-scope constant.
 */
#include "viewer/document/rollalong/RollAlongTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_rollAlongStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
