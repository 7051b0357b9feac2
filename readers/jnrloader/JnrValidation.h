#pragma once

#include "readers/jnrloader/JNR_Start.h"

#include <vector>

// Checks the starts read from one file against the first one and against
// the capacity of type-2 recorders: a start recorded by another unit
// (serial or user serial), with more channels than the unit's capacity or
// with more records than its recording time holds. Such a start with a
// footer makes the file corrupted (std::logic_error "corrupted file :
// contains data from different devices", "... contain more channels than
// its capacity", "... contain more samples than its capacity"); without a
// footer it is removed with every later start.
void validateJnrStarts(std::vector<JNR_Start>& starts);
