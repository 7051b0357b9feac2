/*
 * Stores a copy of each of two selectors, in order.
 */
#include "signalcore/model/ResultComparator.h"

ResultComparator::ResultComparator(const ResultSelector& first, const ResultSelector& second)
    : m_first(first), m_second(second) {}
