/*
 * Adds the deletion texts to CommonKit's built-in ones through the constructor of a static object.
 */
#include "viewer/document/deletion/DeletionTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_deletionStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
