/*
 * Registers the English import texts with CommonKit during static initialisation, through the
 * constructor of a constant.
 */
#include "viewer/document/importing/ImportTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_importStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
