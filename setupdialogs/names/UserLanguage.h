#pragma once

#include <string>

// The text of SetupDialogs' string table in the language that the user chose
// in the viewer (the preference value "language", read again at every call;
// English when it is missing): the language table's entry of the id, else the
// built-in English entry, else the default text, whose use is logged on the
// error stream with the symbol.
std::string loadStringInUserLanguage(unsigned int id, const std::string& defaultText,
                                     const std::string& symbol);
