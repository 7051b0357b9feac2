// The load-time sequence of SignalCore. Every definition below runs once,
// in the order written (the order of dynamic initialisation within one
// source file), before any other code of the library is called:
//   - the progress text ids 0 to 7, in the order of the texts they announce;
//   - each family's types, in the fixed order that gives each its id (its
//     position in the family's registry, counted from 0).
// A new type takes its place in its family's list below; moving a line
// changes the ids of the types after it.

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/BTFrontDetector.h"
#include "signalcore/filters/DeSpikeFilter.h"
#include "signalcore/filters/ExpAvgFilter.h"
#include "signalcore/filters/ExpAvgFrontDetector.h"
#include "signalcore/filters/Frequency50Filter.h"
#include "signalcore/filters/GaussianFilter.h"
#include "signalcore/filters/HampelFilter.h"
#include "signalcore/filters/HarmonicNotchFilters.h"
#include "signalcore/filters/MeanSmoothingFilter.h"
#include "signalcore/filters/MedianSmoothingFilter.h"
#include "signalcore/filters/MexicanHatFrontDetector.h"
#include "signalcore/filters/NoOpFilter.h"
#include "signalcore/filters/RecursiveFilters.h"
#include "signalcore/filters/SamrelFrontDetector.h"
#include "signalcore/filters/SavitzkyGolayFilters.h"
#include "signalcore/filters/ZFrontDetector.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_Reader.h"

namespace {

template <class T>
std::uint64_t registerSmoothing() {
    return SmoothingFilter::registerSmoothingFilterType(T::s_type_name, &T::create);
}

template <class T>
std::uint64_t registerPostProcessing() {
    return PostProcessingFilter::registerPostProcessingFilterType(T::s_type_name, &T::create);
}

template <class T>
std::uint64_t registerDetector() {
    return FrontDetector::registerFrontDetectorType(T::s_type_name, &T::create);
}

template <class T>
std::uint64_t registerChannelFilter() {
    return ChannelDataFilter::registerChannelDataFilterType(T::s_type_name, &T::create, T::s_filter_ps);
}

}  // namespace

// Progress text ids 0 to 7, in the order of the texts they announce.
const std::uint64_t IV_File_Reader::s_reading_file_page_text_id = ProgressCallback::addTextId();

namespace {

// Ids 1 to 6 are the texts of the synchronised injection and the
// synchronised start (processing the stacks, extracting the drift, fitting
// the Cole-Cole model, for each of the two); their classes take these values,
// in this order, when they join the library.
const std::uint64_t s_sync_injection_stacks_text_id = ProgressCallback::addTextId();
const std::uint64_t s_sync_injection_ps_text_id = ProgressCallback::addTextId();
const std::uint64_t s_sync_injection_colecole_text_id = ProgressCallback::addTextId();
const std::uint64_t s_sync_start_stacks_text_id = ProgressCallback::addTextId();
const std::uint64_t s_sync_start_ps_text_id = ProgressCallback::addTextId();
const std::uint64_t s_sync_start_colecole_text_id = ProgressCallback::addTextId();

}  // namespace

const std::uint64_t Result_Reader::s_reading_file_text_id = ProgressCallback::addTextId();

// Drift extractors: their types join here, in the order of their ids.
namespace {

template <class T>
std::uint64_t registerExtractor() {
    return PSExtractor::registerPSExtractorType(T::s_type_name, &T::create);
}

}  // namespace

const std::string AlternatingFilter::s_type_name = "AlternatingFilter";
const std::uint64_t AlternatingFilter::s_registration_id = registerExtractor<AlternatingFilter>();
const std::string ConstantSPFilter::s_type_name = "ConstantSPFilter";
const std::uint64_t ConstantSPFilter::s_registration_id = registerExtractor<ConstantSPFilter>();
const std::string LinearSPFilter::s_type_name = "LinearSPFilter";
const std::uint64_t LinearSPFilter::s_registration_id = registerExtractor<LinearSPFilter>();
const std::string QuadraticSPFilter::s_type_name = "QuadraticSPFilter";
const std::uint64_t QuadraticSPFilter::s_registration_id = registerExtractor<QuadraticSPFilter>();
const std::string CubicSPFilter::s_type_name = "CubicSPFilter";
const std::uint64_t CubicSPFilter::s_registration_id = registerExtractor<CubicSPFilter>();
const std::string ReversedConstantSPFilter::s_type_name = "ReversedConstantSPFilter";
const std::uint64_t ReversedConstantSPFilter::s_registration_id = registerExtractor<ReversedConstantSPFilter>();
const std::string ReversedLinearSPFilter::s_type_name = "ReversedLinearSPFilter";
const std::uint64_t ReversedLinearSPFilter::s_registration_id = registerExtractor<ReversedLinearSPFilter>();
const std::string ReversedQuadraticSPFilter::s_type_name = "ReversedQuadraticSPFilter";
const std::uint64_t ReversedQuadraticSPFilter::s_registration_id = registerExtractor<ReversedQuadraticSPFilter>();
const std::string ReversedCubicSPFilter::s_type_name = "ReversedCubicSPFilter";
const std::uint64_t ReversedCubicSPFilter::s_registration_id = registerExtractor<ReversedCubicSPFilter>();
const std::string NOKTSpline::s_type_name = "NOKTSpline";
const std::uint64_t NOKTSpline::s_registration_id = registerExtractor<NOKTSpline>();
const std::string ElectrodePolarizationFilter::s_type_name = "ElectrodePolarizationFilter";
const std::uint64_t ElectrodePolarizationFilter::s_registration_id = registerExtractor<ElectrodePolarizationFilter>();
const std::string MeanSubtractingFilter::s_type_name = "MeanSubtractingFilter";
const std::uint64_t MeanSubtractingFilter::s_registration_id = registerExtractor<MeanSubtractingFilter>();
const std::string MedianSubtractingFilter::s_type_name = "MedianSubtractingFilter";
const std::uint64_t MedianSubtractingFilter::s_registration_id = registerExtractor<MedianSubtractingFilter>();
const std::string NewAlternatingFilter::s_type_name = "NewAlternatingFilter";
const std::uint64_t NewAlternatingFilter::s_registration_id = registerExtractor<NewAlternatingFilter>();
const std::string NewConstantSPFilter::s_type_name = "NewConstantSPFilter";
const std::uint64_t NewConstantSPFilter::s_registration_id = registerExtractor<NewConstantSPFilter>();
const std::string NewLinearSPFilter::s_type_name = "NewLinearSPFilter";
const std::uint64_t NewLinearSPFilter::s_registration_id = registerExtractor<NewLinearSPFilter>();
const std::string NewQuadraticSPFilter::s_type_name = "NewQuadraticSPFilter";
const std::uint64_t NewQuadraticSPFilter::s_registration_id = registerExtractor<NewQuadraticSPFilter>();
const std::string NewCubicSPFilter::s_type_name = "NewCubicSPFilter";
const std::uint64_t NewCubicSPFilter::s_registration_id = registerExtractor<NewCubicSPFilter>();
const std::string NewReversedConstantSPFilter::s_type_name = "NewReversedConstantSPFilter";
const std::uint64_t NewReversedConstantSPFilter::s_registration_id = registerExtractor<NewReversedConstantSPFilter>();
const std::string NewReversedLinearSPFilter::s_type_name = "NewReversedLinearSPFilter";
const std::uint64_t NewReversedLinearSPFilter::s_registration_id = registerExtractor<NewReversedLinearSPFilter>();
const std::string NewReversedQuadraticSPFilter::s_type_name = "NewReversedQuadraticSPFilter";
const std::uint64_t NewReversedQuadraticSPFilter::s_registration_id = registerExtractor<NewReversedQuadraticSPFilter>();
const std::string NewReversedCubicSPFilter::s_type_name = "NewReversedCubicSPFilter";
const std::uint64_t NewReversedCubicSPFilter::s_registration_id = registerExtractor<NewReversedCubicSPFilter>();
const std::string PSSplineFilter::s_type_name = "PSSplineFilter";
const std::uint64_t PSSplineFilter::s_registration_id = registerExtractor<PSSplineFilter>();
const std::string AlternativeRecursiveFilter::s_type_name = "AlternativeRecursiveFilter";
const std::uint64_t AlternativeRecursiveFilter::s_registration_id = registerExtractor<AlternativeRecursiveFilter>();
const std::string NewAlternativeRecursiveFilter::s_type_name = "NewAlternativeRecursiveFilter";
const std::uint64_t NewAlternativeRecursiveFilter::s_registration_id = registerExtractor<NewAlternativeRecursiveFilter>();
const std::string NOKTSplineRecursiveFilter::s_type_name = "NOKTSplineRecursiveFilter";
const std::uint64_t NOKTSplineRecursiveFilter::s_registration_id = registerExtractor<NOKTSplineRecursiveFilter>();
const std::string ElectrodePolarizationRecursiveFilter::s_type_name = "ElectrodePolarizationRecursiveFilter";
const std::uint64_t ElectrodePolarizationRecursiveFilter::s_registration_id = registerExtractor<ElectrodePolarizationRecursiveFilter>();
const std::string MeanSubtractingRecursiveFilter::s_type_name = "MeanSubtractingRecursiveFilter";
const std::uint64_t MeanSubtractingRecursiveFilter::s_registration_id = registerExtractor<MeanSubtractingRecursiveFilter>();
const std::string MedianSubtractingRecursiveFilter::s_type_name = "MedianSubtractingRecursiveFilter";
const std::uint64_t MedianSubtractingRecursiveFilter::s_registration_id = registerExtractor<MedianSubtractingRecursiveFilter>();
const std::string PSSplineRecursiveFilter::s_type_name = "PSSplineRecursiveFilter";
const std::uint64_t PSSplineRecursiveFilter::s_registration_id = registerExtractor<PSSplineRecursiveFilter>();
const std::string ConstantRecursiveFilter::s_type_name = "ConstantRecursiveFilter";
const std::uint64_t ConstantRecursiveFilter::s_registration_id = registerExtractor<ConstantRecursiveFilter>();
const std::string LinearRecursiveFilter::s_type_name = "LinearRecursiveFilter";
const std::uint64_t LinearRecursiveFilter::s_registration_id = registerExtractor<LinearRecursiveFilter>();
const std::string NewLinearRecursiveFilter::s_type_name = "NewLinearRecursiveFilter";
const std::uint64_t NewLinearRecursiveFilter::s_registration_id = registerExtractor<NewLinearRecursiveFilter>();
const std::string ReversedLinearRecursiveFilter::s_type_name = "ReversedLinearRecursiveFilter";
const std::uint64_t ReversedLinearRecursiveFilter::s_registration_id = registerExtractor<ReversedLinearRecursiveFilter>();
const std::string NewReversedLinearRecursiveFilter::s_type_name = "NewReversedLinearRecursiveFilter";
const std::uint64_t NewReversedLinearRecursiveFilter::s_registration_id = registerExtractor<NewReversedLinearRecursiveFilter>();

// Smoothing filters.
const std::string ExpAvgFilter::s_type_name = "ExpAvgFilter";
const std::uint64_t ExpAvgFilter::s_registration_id = registerSmoothing<ExpAvgFilter>();
const std::string GaussianFilter::s_type_name = "GaussianFilter";
const std::uint64_t GaussianFilter::s_registration_id = registerSmoothing<GaussianFilter>();
const std::string HampelFilter::s_type_name = "HampelFilter";
const std::uint64_t HampelFilter::s_registration_id = registerSmoothing<HampelFilter>();
const std::string Harmonic50HzFilter::s_type_name = "Harmonic50HzFilter";
const std::uint64_t Harmonic50HzFilter::s_registration_id = registerSmoothing<Harmonic50HzFilter>();
const std::string Harmonic60HzFilter::s_type_name = "Harmonic60HzFilter";
const std::uint64_t Harmonic60HzFilter::s_registration_id = registerSmoothing<Harmonic60HzFilter>();
const std::string Harmonic50ThirdHzFilter::s_type_name = "Harmonic50ThirdHzFilter";
const std::uint64_t Harmonic50ThirdHzFilter::s_registration_id = registerSmoothing<Harmonic50ThirdHzFilter>();
const std::string HarmonicHzFilter::s_type_name = "HarmonicHzFilter";
const std::uint64_t HarmonicHzFilter::s_registration_id = registerSmoothing<HarmonicHzFilter>();
const std::string MeanSmoothingFilter::s_type_name = "MeanSmoothingFilter";
const std::uint64_t MeanSmoothingFilter::s_registration_id = registerSmoothing<MeanSmoothingFilter>();
const std::string MedianSmoothingFilter::s_type_name = "MedianSmoothingFilter";
const std::uint64_t MedianSmoothingFilter::s_registration_id = registerSmoothing<MedianSmoothingFilter>();
const std::string SavitzkyGolayCubicFilter::s_type_name = "SavitzkyGolayCubicFilter";
const std::uint64_t SavitzkyGolayCubicFilter::s_registration_id = registerSmoothing<SavitzkyGolayCubicFilter>();
const std::string SavitzkyGolayQuniticFilter::s_type_name = "SavitzkyGolayQuniticFilter";
const std::uint64_t SavitzkyGolayQuniticFilter::s_registration_id = registerSmoothing<SavitzkyGolayQuniticFilter>();

// Post-processing filters.
const std::string DeSpikeFilter::s_type_name = "DeSpikeFilter";
const std::uint64_t DeSpikeFilter::s_registration_id = registerPostProcessing<DeSpikeFilter>();

// Front detectors.
const std::string BTFrontDetector::s_type_name = "BTFrontDetector";
const std::uint64_t BTFrontDetector::s_registration_id = registerDetector<BTFrontDetector>();
const std::string ExpAvgFrontDetector::s_type_name = "ExpAvgFrontDetector";
const std::uint64_t ExpAvgFrontDetector::s_registration_id = registerDetector<ExpAvgFrontDetector>();
const std::string MexicanHatFrontDetector::s_type_name = "MexicanHatFrontDetector";
const std::uint64_t MexicanHatFrontDetector::s_registration_id = registerDetector<MexicanHatFrontDetector>();
const std::string SamrelFrontDetector::s_type_name = "SamrelFrontDetector";
const std::uint64_t SamrelFrontDetector::s_registration_id = registerDetector<SamrelFrontDetector>();
const std::string ZFrontDetector::s_type_name = "ZFrontDetector";
const std::uint64_t ZFrontDetector::s_registration_id = registerDetector<ZFrontDetector>();

// Channel data filters.
const std::string Frequency50Filter::s_type_name = "Frequency50Filter";
const std::uint64_t Frequency50Filter::s_registration_id = registerChannelFilter<Frequency50Filter>();
const std::string NoOpFilter::s_type_name = "NoOpFilter";
const std::uint64_t NoOpFilter::s_registration_id = registerChannelFilter<NoOpFilter>();
