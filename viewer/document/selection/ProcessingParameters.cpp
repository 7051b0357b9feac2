/*
 * Turns the settings of the frame's current process into what the document works with. Plain
 * values are read afresh at each call, while the front detector and the drift extractor are
 * objects that the update methods rebuild by name, so a changed name takes effect here through the
 * matching update call. User windows travel in milliseconds, from the setup or else from the
 * synchronised injection, into the shared list of periods.
 */
#include "journal/Journal.h"
#include "signalcore/filters/detectors/FrontDetector.h"
#include "signalcore/filters/drift/PSExtractor.h"
#include "signalcore/model/InjectionFrequencyList.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/frame/FrameState.h"

namespace {

// The processing object of the registered type name, installed in `current`;
// a name that is not registered is refused with an error line and `current`
// stays as it was.
template <class Object, class Build>
void rebuildFromName(std::unique_ptr<Object>& current, const std::string& name, Build build,
                     const char* caller, const char* kind) {
    std::unique_ptr<Object> built(build(name));
    if (!built) {
        Journal::error() << caller << " : " << kind << " \"" << name
                         << "\" is not registered, the previous one is kept" << std::endl;
        return;
    }
    // The old object is destroyed here, so raw pointers taken from `current` before the call must
    // not be used afterwards.
    current = std::move(built);
}

} // namespace

TypeOfProcess COmbrel2Doc::getTypeOfProcess() const {
    return context().frame.setup.getProcess().getTypeOfProcess();
}

InjectionPeriodData::IPWindowing COmbrel2Doc::getIpWindowing() const {
    return context().frame.setup.getProcess().getIpWindowing();
}

std::vector<std::uint64_t> COmbrel2Doc::getUserWindows() const {
    std::vector<std::uint64_t> windows = context().frame.setup.getProcess().getUserWindowsPP();
    // Windows given in the setup win over those of the synchronised injection.
    if (!windows.empty()) {
        return windows;
    }
    if (synchronizedInjection) {
        return synchronizedInjection->getPeriod()
            .getPeriodData()
            ->getScheme(getIpWindowing())
            .get_m_windows_interval(HighPrecisionTime::s_millisecond);
    }
    return {};
}

void COmbrel2Doc::applyUserWindowing() {
    // The list is reached without a document, so the windows set here hold for every user of these
    // periods.
    for (const auto& [period, periodData] : InjectionFrequencyList::getPeriodDataList()) {
        periodData->setUserWindowing(InjectionAnalysisScheme::fromIntervals(
            getUserWindows(), HighPrecisionTime::s_millisecond));
    }
}

void COmbrel2Doc::updateFrontDetector() {
    rebuildFromName(frontDetector, context().frame.setup.getProcess().getFrontDetector(),
                    FrontDetector::buildDetector, "COmbrel2Doc::updateFrontDetector",
                    "front detector");
}

void COmbrel2Doc::updatePSExtractor() {
    rebuildFromName(psExtractor, context().frame.setup.getProcess().getPSFilter(),
                    PSExtractor::buildPSExtractor, "COmbrel2Doc::updatePSExtractor",
                    "drift extractor");
}
