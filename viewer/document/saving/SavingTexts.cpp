/*
 * Registers the saving texts as built-in English during static initialisation, through one
 * constant's constructor.
 */
#include "viewer/document/saving/SavingTexts.h"

namespace {

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_savingStrings);
    }
};
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

} // namespace
