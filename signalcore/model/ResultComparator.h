#pragma once

#include "signalcore/model/ResultSelector.h"

// Two result selectors, the first and the second, held by value.
class ResultComparator {
public:
    ResultComparator(const ResultSelector& first, const ResultSelector& second);

private:
    ResultSelector m_first;
    ResultSelector m_second;
};
