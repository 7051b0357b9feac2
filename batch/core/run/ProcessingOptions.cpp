/*
 * Translates the run's configuration into the options taken by the project processor. Detector and
 * extractor names are turned into objects, and an unknown name throws before any processing
 * begins; most other values are passed on unchanged. BatchRun::processData calls it within a run
 * step, so the exception's text ends up on the error stream.
 */
#include "batch/core/run/ProcessingOptions.h"

#include "commonkit/TextUtilities.h"
#include "setupdialogs/configuration/ProcessingSetup.h"
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* s_samrel_front_detector = "SamrelFrontDetector";
constexpr const char* s_despike_filter = "DeSpikeFilter";
constexpr std::uint64_t s_despike_scale = 4;

std::shared_ptr<FrontDetector> frontDetectorNamed(const std::string& name) {
    // A null from the factory is turned into an exception here, so the options never carry an
    // empty detector.
    std::shared_ptr<FrontDetector> detector(FrontDetector::buildDetector(name));
    if (!detector)
        throw std::invalid_argument("unknown front detector: " + CommonKit::printableText(name));
    return detector;
}

std::shared_ptr<PSExtractor> driftExtractorNamed(const std::string& name) {
    std::shared_ptr<PSExtractor> extractor(PSExtractor::buildPSExtractor(name));
    if (!extractor)
        throw std::invalid_argument("unknown drift extractor: " + CommonKit::printableText(name));
    return extractor;
}

std::shared_ptr<PostProcessingFilter> postProcessing(bool antiSpikes) {
    // Without anti-spikes the chain is returned empty, not null.
    auto chain = std::make_shared<ChainPostProcessingFilter>();
    if (antiSpikes)
        chain->emplace_back(s_despike_filter, s_despike_scale);
    return chain;
}

} // namespace

ProjectProcessorOptions buildProcessingOptions(const ProcessingSetup& setup) {
    const ProcessOM process = setup.getProcess();
    const Options options = setup.getOptions();
    ProjectProcessorOptions result;
    Processor::Options& processing = result.options;

    processing.sync.frontDetector = frontDetectorNamed(process.getFrontDetector());
    // The V time offset is corrected only when the fronts are searched in
    // the V data, which is not done without synchronisation.
    processing.sync.useIWave = process.getTypeOfProcess() == TypeOfProcess::NoSynchronization;
    // Without manual time injectionData keeps its default. UserWindowsOverride later reads this
    // same pointer to find the period data chosen by hand.
    if (options.isManualTime()) {
        processing.sync.injectionData = std::make_shared<InjectionData>(
            options.getInjectionType(), options.getInjectionPeriodData());
    }

    processing.square.psExtractor = driftExtractorNamed(process.getPSFilter());
    processing.square.postProcessingFilter = postProcessing(options.isAntiSpikes());
    processing.square.ipWindowing = process.getIpWindowing();
    processing.square.statFunction = process.getAverage();
    processing.square.fitColeCole = process.isFitColeCole();
    processing.square.polarizationComputeType = options.getPolarizationComputeType();

    processing.absRho = process.isAbsRho();
    processing.reversePolarity = process.isReversePolarity();
    processing.useIPos = options.isApplyCaCbFromI();
    // False only for SamrelFrontDetector, either configured or put in by BatchRun::startRun when
    // the project can skip front detection. The comparison is by exact name.
    processing.syncAllSequences = process.getFrontDetector() != s_samrel_front_detector;

    result.existing = options.getSkippedData();
    result.saveStartTimeOffsets = true;
    return result;
}
