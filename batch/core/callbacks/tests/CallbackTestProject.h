#pragma once

#include "journal/Journal.h"
#include "projectstore/project/tests/ProjectObjectFiles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace callbacktests {

// 2023-11-14 22:13:20 UTC.
inline constexpr std::int64_t s_epoch = 1'700'000'000;
inline constexpr std::int32_t s_sample_ns = 10'000'000; // 10 ms

// A project of a current recorder "00000-00501" and a voltage recorder
// "00000-00601", four electrodes each at distinct places along a line, in the
// order B A M N of a channel pair (a positive geometric factor); starts are
// added by the tests. Every table gives ids from 1.
class CallbackProject {
public:
    CallbackProject()
        : m_project(std::make_shared<objecttests::ProjectProbe>(
              (m_folder.path() / "run.h5").string(), false)) {
        m_iDevice = m_project->addDevice(501);
        m_vDevice = m_project->addDevice(601);
        m_iElectrodes = addElectrodes(m_iDevice);
        m_vElectrodes = addElectrodes(m_vDevice);
    }

    std::shared_ptr<objecttests::ProjectProbe> file() const { return m_project; }

    // A start of the device recorded from s_epoch + second, its clock at
    // that GMT offset (seconds), and its channel of that index (I on the
    // current recorder, V on the voltage recorder). Returns (status id,
    // channel id).
    std::pair<std::uint64_t, std::uint64_t> addStart(bool isV, std::uint64_t startIndex,
                                                     std::int64_t second,
                                                     std::uint64_t channelIndex,
                                                     std::int32_t gmtOffset = 0) {
        const std::uint64_t status = m_project->addStatus({.deviceID = isV ? m_vDevice : m_iDevice,
                                                           .startIndex = startIndex,
                                                           .gmt_offset = gmtOffset,
                                                           .start_time_s = s_epoch + second,
                                                           .sample_time_ns = s_sample_ns,
                                                           .n_sample = 1000});
        const std::vector<std::uint64_t>& e = isV ? m_vElectrodes : m_iElectrodes;
        const std::uint64_t channel =
            m_project->addChannel({.statusID = status,
                                   .channelIndex = channelIndex,
                                   .AID = e[1],
                                   .BID = e[0],
                                   .MID = e[2],
                                   .NID = e[3],
                                   .type = isV ? Channel_Data_t::V : Channel_Data_t::I});
        return {status, channel};
    }

private:
    std::vector<std::uint64_t> addElectrodes(std::uint64_t device) {
        std::vector<std::uint64_t> ids;
        for (std::uint64_t number = 1; number <= 4; ++number) {
            const double shift = 0.001 * static_cast<double>(device * 10 + number);
            ids.push_back(m_project->addElectrode({.deviceID = device,
                                                   .latitude = 45.0 + shift,
                                                   .longitude = 5.0 - shift,
                                                   .altitude = 200.0,
                                                   .raw_num = number,
                                                   .raw_x = 10.0 * static_cast<double>(number)}));
        }
        return ids;
    }

    testsupport::TemporaryDirectory m_folder;
    std::shared_ptr<objecttests::ProjectProbe> m_project;
    std::uint64_t m_iDevice = 0;
    std::uint64_t m_vDevice = 0;
    std::vector<std::uint64_t> m_iElectrodes;
    std::vector<std::uint64_t> m_vElectrodes;
};

// One journal message: its severity and its text.
using Logged = std::pair<Journal::Severity, std::string>;

// The messages queued since the last call, oldest first.
inline std::vector<Logged> drainLogged() {
    std::vector<Logged> messages;
    while (Journal::getInstance()->has_log()) {
        messages.push_back(Journal::getInstance()->pop_log().second);
    }
    return messages;
}

} // namespace callbacktests
