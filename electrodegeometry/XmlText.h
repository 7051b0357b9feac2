#pragma once

#include <string>

// The text as XML 1.0 may hold it: UTF-8 in which every character XML
// forbids (C0 controls other than tab, line feed and carriage return,
// U+FFFE, U+FFFF) and every ill-formed byte sequence (stray or missing
// continuation bytes, overlong forms, encoded surrogates, values above
// U+10FFFF) is replaced by U+FFFD, one per maximal ill-formed part as
// Unicode recommends. Escaping the markup characters is left to the writer.
std::string wellFormedXmlText(const std::string& text);
