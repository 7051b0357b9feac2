/*
 * Gives the shown text for a type of process from a constant table of three rows; there is no
 * conversion back from a text.
 */
#include "setupdialogs/names/TypeOfProcessText.h"

#include "setupdialogs/names/TextRows.h"

namespace {

constexpr TextRow<TypeOfProcess> s_texts[] = {
    {TypeOfProcess::NoSynchronization, &stringEntry(55)},
    {TypeOfProcess::Resynchronization, &stringEntry(65)},
    {TypeOfProcess::Manual, &stringEntry(72)},
};

} // namespace

std::string to_string(AppLanguage language, TypeOfProcess type) {
    return findText<TypeOfProcess>(language, s_texts, type).value_or("");
}
