#pragma once

#include "journal/Journal.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "testsupport/devicemeter/ConnectedMeter.h"
#include "testsupport/devicemeter/MeterWire.h"
#include "testsupport/devicemeter/OrvexMeasureRecords.h"
#include "testsupport/devicemeter/OrvexMeterScript.h"
#include "testsupport/devicemeter/ProgressRecorder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orvextest {

// The range of measures that the tests ask for.
constexpr std::uint32_t FIRST = 5;
constexpr std::uint32_t LAST = 9;

} // namespace orvextest

// A download from a simulated Orvex, in fake time, with spies on the four
// callbacks. The tests queue the meter's side (devicemeter scripts), then
// run the download.
class OrvexDownloadTest : public ::testing::Test {
protected:
    struct DataError {
        int position;
        std::string message;
        bool operator==(const DataError&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const DataError& error) {
            return out << error.position << " \"" << error.message << "\"";
        }
    };

    static constexpr std::uint32_t FIRST = orvextest::FIRST;
    static constexpr std::uint32_t LAST = orvextest::LAST;

    void SetUp() override { drainJournal(); }

    void run(std::uint32_t first = FIRST, std::uint32_t last = LAST,
             const std::string& text = "SITE 4") {
        orvex.download(first, last, progress, text);
    }

    // A download of three blocks of V data that the user stops at the
    // second block; returns the pages the meter would have sent.
    std::string runStoppedDataSet() {
        std::string pages = devicemeter::patternBytes(3 * 528);
        devicemeter::scriptWaveformDownload(rig.meter, SamrelOrvex_File::RAW_DOWNLOAD_VERSION,
                                            pages);
        // The start, then the second block.
        progress.cancelAtQuery(4);
        run();
        return pages;
    }

    // The fake milliseconds that the call takes.
    long elapsedMs(const std::function<void()>& call) {
        const LinkClock::Duration start = rig.clock.now();
        call();
        return static_cast<long>((rig.clock.now() - start).count());
    }

    // The converter was released and nothing happened on it afterwards.
    bool linkClosed() const {
        return !rig.backend.calls.empty() && rig.backend.calls.back() == "close";
    }

    bool endByteLast() const {
        const std::string& heard = rig.meter.heard();
        return !heard.empty() && heard.back() == '\x81';
    }

    static std::vector<std::string> drainJournal() {
        std::vector<std::string> messages;
        while (Journal::getInstance()->has_log()) {
            messages.push_back(Journal::getInstance()->pop_log().second.second);
        }
        return messages;
    }

    // Measures numbered from `first`, each from distinct fields of its seed.
    static std::vector<devicemeter::MeasureSender::Measure>
    measures(std::uint32_t kind, std::size_t count, std::uint32_t first = FIRST) {
        std::vector<devicemeter::MeasureSender::Measure> list;
        for (std::size_t k = 0; k < count; ++k) {
            const auto fields = devicemeter::distinctOrvexMeasure(static_cast<int>(k));
            list.push_back({first + static_cast<std::uint32_t>(k),
                            kind == 1 ? devicemeter::encodeOrvexMeasure(fields)
                                      : devicemeter::encodeOrvexZMeasure(fields),
                            1'700'000'000U + static_cast<std::uint32_t>(k)});
        }
        return list;
    }

    ConnectedMeter rig;
    ProgressRecorder progress;
    std::vector<TPortVirt::TypePort> prompts;
    bool promptAnswer = false;
    int portBusyCalls = 0;
    int selectCalls = 0;
    bool selectAnswer = true;
    std::vector<DataError> dataErrors;
    SamrelOrvex_File orvex{[this](TPortVirt::TypePort kind) {
                               prompts.push_back(kind);
                               return promptAnswer;
                           },
                           [this] { ++portBusyCalls; },
                           [this] {
                               ++selectCalls;
                               return selectAnswer;
                           },
                           [this](int position, const std::string& message) {
                               dataErrors.push_back({position, message});
                           },
                           TPortVirt::TypePort::usb,
                           "Orvex",
                           rig.clock};
};
