#pragma once

class Electrode;

// Whether a map shows the electrode: one at infinity only withInfinite, one
// whose raw x, y, z and depth are all zero only withZero.
bool isShownOnMap(const Electrode& electrode, bool withInfinite, bool withZero);
