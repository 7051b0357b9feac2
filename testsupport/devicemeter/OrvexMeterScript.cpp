/*
 * Builds whole simulated downloads by queuing sessions on a meter in the order of the dialogue:
 * the speed probe, the announcement, then the sender of the measures or of the data set. Both
 * download builders go through scriptAnnouncement and return references to sessions that the meter
 * owns, so the meter must outlive them.
 */
#include "testsupport/devicemeter/OrvexMeterScript.h"

#include "testsupport/devicemeter/SpeedProbeSession.h"

#include <utility>

namespace devicemeter {

namespace {

constexpr std::uint32_t TIMED_MEASURES_KIND = 3;

} // namespace

std::uint32_t orvexRecordSize(std::uint32_t kind) {
    switch (kind) {
    case 1:
        return 224;
    case 2:
    case 3:
        return 260;
    default:
        return 0;
    }
}

DownloadStartSession& scriptAnnouncement(SimulatedMeter& meter,
                                         DownloadStartSession::Script script) {
    // With 0 ignored probes the first '@' heard is answered.
    meter.add<SpeedProbeSession>(
        0, SpeedProbeSession::identificationLines(s_orvex_first_line, s_orvex_second_line));
    return meter.add<DownloadStartSession>(std::move(script));
}

MeasureDownload scriptMeasureDownload(SimulatedMeter& meter, std::uint32_t kind,
                                      std::vector<MeasureSender::Measure> measures,
                                      MeasureSender::Script script) {
    DownloadStartSession& start = scriptAnnouncement(meter, {kind, orvexRecordSize(kind), true});
    // An untimed script still becomes timed for this kind, and a script that asks for times keeps
    // them with any kind.
    script.timed = script.timed || kind == TIMED_MEASURES_KIND;
    return {start, meter.add<MeasureSender>(std::move(measures), std::move(script))};
}

WaveformDownload scriptWaveformDownload(SimulatedMeter& meter, std::uint32_t kind,
                                        std::string pages, CBlockSender::Script script) {
    DownloadStartSession& start = scriptAnnouncement(meter, {kind, 0, false});
    return {start, meter.add<CBlockSender>(std::move(pages), std::move(script))};
}

} // namespace devicemeter
