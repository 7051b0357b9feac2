#pragma once

#include "commonkit/Language.h"

class COmbrel2Doc;
class ValueRowsSink;

// The contents of the values list for the document's current result, or
// for its selection when it holds no result: the figures, the injection
// time and type of the result, and the time window. Exceptions of the
// document and of the result end the filling where they arise.
void fillValueRows(const COmbrel2Doc& document, AppLanguage language, ValueRowsSink& sink);
