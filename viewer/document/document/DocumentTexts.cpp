/*
 * Registers the document texts as built-in ones from the constructor of a namespace-scope
 * constant.
 */
#include "viewer/document/document/DocumentTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_documentStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
