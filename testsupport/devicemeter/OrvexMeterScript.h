#pragma once

#include "testsupport/devicemeter/CBlockSender.h"
#include "testsupport/devicemeter/DownloadStartSession.h"
#include "testsupport/devicemeter/MeasureSender.h"
#include "testsupport/devicemeter/SimulatedMeter.h"

#include <cstdint>
#include <string>
#include <vector>

// The Orvex's side of whole downloads, queued on a simulated meter: it
// answers the first speed probe with its identification lines, announces
// the download and takes the range (and the text), then sends the measures
// or the data set.
namespace devicemeter {

// The meter's two identification lines, as it sends them.
inline const std::string s_orvex_first_line = "ORVEX 2 v4.07";
inline const std::string s_orvex_second_line = "SN 0815";

// The record size that goes with a download kind of measures (1: 224, 2 and
// 3: 260), 0 for any other kind.
std::uint32_t orvexRecordSize(std::uint32_t kind);

struct MeasureDownload {
    DownloadStartSession& start;
    MeasureSender& sender;
};

// Kind 3 sends timed records whatever the script says.
MeasureDownload scriptMeasureDownload(SimulatedMeter& meter, std::uint32_t kind,
                                      std::vector<MeasureSender::Measure> measures,
                                      MeasureSender::Script script = {});

struct WaveformDownload {
    DownloadStartSession& start;
    CBlockSender& sender;
};

WaveformDownload scriptWaveformDownload(SimulatedMeter& meter, std::uint32_t kind,
                                        std::string pages, CBlockSender::Script script = {});

// Only the speed handshake and the announcement.
DownloadStartSession& scriptAnnouncement(SimulatedMeter& meter,
                                         DownloadStartSession::Script script);

} // namespace devicemeter
