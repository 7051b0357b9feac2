// The load-time sequence of SignalCore. Every definition below runs once,
// in the order written (the order of dynamic initialisation within one
// source file), before any other code of the library is called:
//   - the progress text ids 0 to 7, in the order of the texts they announce;
//   - each family's types, in the fixed order that gives each its id (its
//     position in the family's registry, counted from 0).
// A new type takes its place in its family's list below; moving a line
// changes the ids of the types after it.

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/channel/Frequency50Filter.h"
#include "signalcore/filters/channel/NoOpFilter.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/detectors/ExpAvgFrontDetector.h"
#include "signalcore/filters/detectors/MexicanHatFrontDetector.h"
#include "signalcore/filters/detectors/SamrelFrontDetector.h"
#include "signalcore/filters/detectors/ZFrontDetector.h"
#include "signalcore/filters/drift/RecursiveFilters.h"
#include "signalcore/filters/postprocessing/DeSpikeFilter.h"
#include "signalcore/filters/smoothing/ExpAvgFilter.h"
#include "signalcore/filters/smoothing/GaussianFilter.h"
#include "signalcore/filters/smoothing/HampelFilter.h"
#include "signalcore/filters/smoothing/HarmonicNotchFilters.h"
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"
#include "signalcore/filters/smoothing/MedianSmoothingFilter.h"
#include "signalcore/filters/smoothing/SavitzkyGolayFilters.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_Reader.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "signalcore/processing/IV_SynchronizedStart.h"

// Defines the type name of class T as the class's own name and registers T
// with its family, so that each name is spelled once, by the class itself.
#define REGISTER_TYPE(family, T)                                                                   \
    const std::string T::s_type_name = #T;                                                         \
    const std::uint64_t T::s_registration_id = register##family<T>()

namespace {

template <class T> std::uint64_t registerSmoothing() {
    return SmoothingFilter::registerSmoothingFilterType(T::s_type_name, &T::create);
}

template <class T> std::uint64_t registerPostProcessing() {
    return PostProcessingFilter::registerPostProcessingFilterType(T::s_type_name, &T::create);
}

template <class T> std::uint64_t registerDetector() {
    return FrontDetector::registerFrontDetectorType(T::s_type_name, &T::create);
}

template <class T> std::uint64_t registerChannelFilter() {
    return ChannelDataFilter::registerChannelDataFilterType(T::s_type_name, &T::create,
                                                            T::s_filter_ps);
}

} // namespace

// Progress text ids 0 to 7, in the order of the texts they announce.
const std::uint64_t IV_File_Reader::s_reading_file_page_text_id = ProgressCallback::addTextId();

const std::uint64_t IV_SynchronizedInjection::s_prossessing_stacks_text_id =
    ProgressCallback::addTextId();
const std::uint64_t IV_SynchronizedInjection::s_extracting_ps_text_id =
    ProgressCallback::addTextId();
const std::uint64_t IV_SynchronizedInjection::s_fitting_colecole_text_id =
    ProgressCallback::addTextId();
const std::uint64_t IV_SynchronizedStart::s_prossessing_stacks_text_id =
    ProgressCallback::addTextId();
const std::uint64_t IV_SynchronizedStart::s_extracting_ps_text_id = ProgressCallback::addTextId();
const std::uint64_t IV_SynchronizedStart::s_fitting_colecole_text_id =
    ProgressCallback::addTextId();
const std::uint64_t Result_Reader::s_reading_file_text_id = ProgressCallback::addTextId();

// Drift extractors: their types join here, in the order of their ids.
namespace {

template <class T> std::uint64_t registerExtractor() {
    return PSExtractor::registerPSExtractorType(T::s_type_name, &T::create);
}

} // namespace

REGISTER_TYPE(Extractor, AlternatingFilter);
REGISTER_TYPE(Extractor, ConstantSPFilter);
REGISTER_TYPE(Extractor, LinearSPFilter);
REGISTER_TYPE(Extractor, QuadraticSPFilter);
REGISTER_TYPE(Extractor, CubicSPFilter);
REGISTER_TYPE(Extractor, ReversedConstantSPFilter);
REGISTER_TYPE(Extractor, ReversedLinearSPFilter);
REGISTER_TYPE(Extractor, ReversedQuadraticSPFilter);
REGISTER_TYPE(Extractor, ReversedCubicSPFilter);
REGISTER_TYPE(Extractor, NOKTSpline);
REGISTER_TYPE(Extractor, ElectrodePolarizationFilter);
REGISTER_TYPE(Extractor, MeanSubtractingFilter);
REGISTER_TYPE(Extractor, MedianSubtractingFilter);
REGISTER_TYPE(Extractor, NewAlternatingFilter);
REGISTER_TYPE(Extractor, NewConstantSPFilter);
REGISTER_TYPE(Extractor, NewLinearSPFilter);
REGISTER_TYPE(Extractor, NewQuadraticSPFilter);
REGISTER_TYPE(Extractor, NewCubicSPFilter);
REGISTER_TYPE(Extractor, NewReversedConstantSPFilter);
REGISTER_TYPE(Extractor, NewReversedLinearSPFilter);
REGISTER_TYPE(Extractor, NewReversedQuadraticSPFilter);
REGISTER_TYPE(Extractor, NewReversedCubicSPFilter);
REGISTER_TYPE(Extractor, PSSplineFilter);
REGISTER_TYPE(Extractor, AlternativeRecursiveFilter);
REGISTER_TYPE(Extractor, NewAlternativeRecursiveFilter);
REGISTER_TYPE(Extractor, NOKTSplineRecursiveFilter);
REGISTER_TYPE(Extractor, ElectrodePolarizationRecursiveFilter);
REGISTER_TYPE(Extractor, MeanSubtractingRecursiveFilter);
REGISTER_TYPE(Extractor, MedianSubtractingRecursiveFilter);
REGISTER_TYPE(Extractor, PSSplineRecursiveFilter);
REGISTER_TYPE(Extractor, ConstantRecursiveFilter);
REGISTER_TYPE(Extractor, LinearRecursiveFilter);
REGISTER_TYPE(Extractor, NewLinearRecursiveFilter);
REGISTER_TYPE(Extractor, ReversedLinearRecursiveFilter);
REGISTER_TYPE(Extractor, NewReversedLinearRecursiveFilter);

// Smoothing filters.
REGISTER_TYPE(Smoothing, ExpAvgFilter);
REGISTER_TYPE(Smoothing, GaussianFilter);
REGISTER_TYPE(Smoothing, HampelFilter);
REGISTER_TYPE(Smoothing, Harmonic50HzFilter);
REGISTER_TYPE(Smoothing, Harmonic60HzFilter);
REGISTER_TYPE(Smoothing, Harmonic50ThirdHzFilter);
REGISTER_TYPE(Smoothing, HarmonicHzFilter);
REGISTER_TYPE(Smoothing, MeanSmoothingFilter);
REGISTER_TYPE(Smoothing, MedianSmoothingFilter);
REGISTER_TYPE(Smoothing, SavitzkyGolayCubicFilter);
REGISTER_TYPE(Smoothing, SavitzkyGolayQuniticFilter);

// Post-processing filters.
REGISTER_TYPE(PostProcessing, DeSpikeFilter);

// Front detectors.
REGISTER_TYPE(Detector, BTFrontDetector);
REGISTER_TYPE(Detector, ExpAvgFrontDetector);
REGISTER_TYPE(Detector, MexicanHatFrontDetector);
REGISTER_TYPE(Detector, SamrelFrontDetector);
REGISTER_TYPE(Detector, ZFrontDetector);

// Channel data filters.
REGISTER_TYPE(ChannelFilter, Frequency50Filter);
REGISTER_TYPE(ChannelFilter, NoOpFilter);
