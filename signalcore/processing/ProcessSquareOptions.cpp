/*
 * Default-constructed options each get their own drift extractor; copies share it.
 */
#include "signalcore/processing/ProcessSquareOptions.h"

#include "signalcore/filters/drift/AlternatingFilter.h"

ProcessSquareOptions::ProcessSquareOptions() : psExtractor(std::make_shared<AlternatingFilter>()) {}
