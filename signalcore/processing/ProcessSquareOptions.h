#pragma once

#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/filters/postprocessing/PostProcessingFilter.h"
#include "signalcore/model/InjectionPeriodData.h"
#include "signalcore/model/ResultTypes.h"

#include <memory>

// How the stacks of a synchronised start are processed. A plain record: the
// filters are held through shared pointers, so copies share the same filter
// objects, and a moved-from record keeps its plain fields but no pointer.
struct ProcessSquareOptions {
    // A new AlternatingFilter as drift extractor.
    ProcessSquareOptions();

    // Removes the self-potential drift.
    std::shared_ptr<PSExtractor> psExtractor;
    // Applied to the stacks after drift removal; empty: none.
    std::shared_ptr<PostProcessingFilter> postProcessingFilter;
    InjectionPeriodData::IPWindowing ipWindowing = InjectionPeriodData::IPWindowing::Arithmetic;
    // Combines the values of all stacks.
    StatisticFunctionType statFunction = StatisticFunctionType::Average;
    // Fit the Cole-Cole decay model to each result.
    bool fitColeCole = false;
    PolarizationComputeType polarizationComputeType = PolarizationComputeType::Standard;
};
